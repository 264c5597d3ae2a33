#pragma once
// What a fuzz target holds the game to: a broken promise stops the run at once, so that the
// fuzzer keeps the input that broke it (and a replay of the fixtures fails on it).

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken: %s\n", promise);
    std::abort();
}

}  // namespace fuzz
