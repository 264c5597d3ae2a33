/*
 * Forced values are used up in the order they were queued; the seeded generator serves once none
 * is left.
 */
#include "engine/random.hpp"

#include <utility>

namespace engine {

int Random::random(int a, int b) {
    if (a > b) std::swap(a, b);
    if (!forced_.empty()) {
        const int value = forced_.front();
        // Removed before the range check: a forced 9 for a 1..6 draw is spent, not kept for the
        // next.
        forced_.pop_front();
        if (value >= a && value <= b) return value;
        forceError_ = "forced " + std::to_string(value) + " outside the draw's range " +
                      std::to_string(a) + ".." + std::to_string(b);
    }
    return std::uniform_int_distribution<int>(a, b)(generator_);
}

}  // namespace engine
