#pragma once
// The figures of `make bench`: each measured beside its peer in the same run, the two taken in
// turn, round after round, so that a machine busy with other work slows both alike; the ratio
// is taken round by round and its median printed, with the goal it is held to.

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    std::string peer;
    double peerValue = 0;
    std::string unit;  // of both values
    double ratio = 0;  // value / peer, the median of the rounds' ratios
    std::string goal;
};

// The columns' names, then one line a figure.
void printHeader();
void printFigure(const Figure& figure);

struct Pair {
    double a = 0;      // median of the rounds, per call
    double b = 0;      //
    double ratio = 0;  // median of a / b, round by round
};

// Process CPU time (every thread) in milliseconds per call of `a` and of `b`, over `rounds`
// rounds of `calls` calls each, the two in turn.
Pair timeInTurn(const std::function<void()>& a, const std::function<void()>& b, int rounds,
                int calls);

double median(std::vector<double> values);

}  // namespace bench
