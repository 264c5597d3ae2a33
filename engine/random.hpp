#pragma once
// Uniform random whole numbers in an inclusive range, seeded per run. Tests and scripts can
// force the next draws.

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }
    // a..b, both ends included (the ends are swapped when a > b).
    int random(int a, int b);
    // The next draw returns `value`; a forced value outside that draw's range is recorded as an
    // error (and the draw falls back to a fair one).
    void force(int value) { forced_.push_back(value); }
    const std::string& forceError() const { return forceError_; }
    void clearForceError() { forceError_.clear(); }

  private:
    std::mt19937_64 generator_;
    std::deque<int> forced_;
    std::string forceError_;
};

}  // namespace engine
