/*
 * Turns the state of the offline copy into one line of text, picked by its phase; a total of zero
 * or less leaves the sizes out.
 */
#include "menus/offline_line.hpp"

#include <cmath>

namespace menus {
namespace {

// Whole megabytes: the line changes a few times a second at most, and reads at a glance.
std::string megabytes(std::int64_t bytes) {
    // A megabyte counts as 1,000,000 bytes, rounded to the nearest: 1,499,999 bytes read as 1, and
    // 1,500,000 as 2.
    return std::to_string(std::llround(static_cast<double>(bytes) / 1e6));
}

}  // namespace

std::string offlineLine(const engine::OfflineCopy::State& state) {
    using Phase = engine::OfflineCopy::Phase;
    switch (state.phase) {
        case Phase::Unsaved:
            if (state.total <= 0) return "to play with no network";
            return "to play with no network (" + megabytes(state.total) + " MB)";
        case Phase::Saving:
            if (state.total <= 0) return "saving for offline...";
            return "saving for offline: " + megabytes(state.have) + " of " +
                   megabytes(state.total) + " MB";
        case Phase::Saved:
            return "saved: the game plays with no network";
        case Phase::Failed:
            return "not saved: " + (state.failure.empty() ? "no network" : state.failure) +
                   ". Touch to try again";
    }
    // Each case above returns, so only a phase not listed there comes this far.
    return "";
}

}  // namespace menus
