/*
 * Times two functions against each other by the CPU time of the whole process and prints the
 * results as table rows. timeInTurn runs both once untimed, then alternates blocks of calls and
 * passes the times and ratios to median. The number of calls must be above zero, since timeCalls
 * divides by it.
 */
#include "bench/side_by_side.hpp"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double timeCalls(const std::function<void()>& f, int calls) {
    const double start = processCpuMs();
    for (int i = 0; i < calls; ++i) f();
    return (processCpuMs() - start) / calls;
}

}  // namespace

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Pair timeInTurn(const std::function<void()>& a, const std::function<void()>& b, int rounds,
                int calls) {
    a();  // warm: caches, first allocations
    b();
    std::vector<double> as, bs, ratios;
    for (int round = 0; round < rounds; ++round) {
        const double ta = timeCalls(a, calls);
        const double tb = timeCalls(b, calls);
        as.push_back(ta);
        bs.push_back(tb);
        // A round in which b took no measurable time adds no ratio.
        if (tb > 0) ratios.push_back(ta / tb);
    }
    return {median(as), median(bs), median(ratios)};
}

void printHeader() {
    std::printf("%-50s %11s   %-46s %11s %7s   %s\n", "figure", "value", "peer (same run)", "value",
                "ratio", "goal");
}

void printFigure(const Figure& f) {
    std::printf("%-50s %8.2f %-2s   %-46s %8.2f %-2s %7.2f   %s\n", f.name.c_str(), f.value,
                f.unit.c_str(), f.peer.c_str(), f.peerValue, f.unit.c_str(), f.ratio,
                f.goal.c_str());
    std::fflush(stdout);
}

}  // namespace bench
