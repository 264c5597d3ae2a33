/*
 * Reads the progress of the page's offline copy from Module.quarnOffline and starts its saving.
 * Each call to state takes a new snapshot, field by field. Without that object the phase is
 * Failed, both sizes are 0 and the failure text says so.
 */
#include "engine/web/page_offline_copy.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// Module.quarnOffline is made by engine/web/offline.js; a page without it keeps no copy.
// clang-format off
EM_JS(int, offlinePhase, (), {
    const copy = Module.quarnOffline;
    return copy ? ["unsaved", "saving", "saved", "failed"].indexOf(copy.state.phase) : 3;
});

EM_JS(double, offlineBytes, (int whole), {
    const copy = Module.quarnOffline;
    return copy ? (whole ? copy.state.total : copy.state.have) : 0;
});

EM_JS(char*, offlineFailure, (), {
    const copy = Module.quarnOffline;
    return stringToNewUTF8(copy ? copy.state.failure || "" : "this page keeps no copy");
});

EM_JS(void, saveOfflineCopy, (), {
    if (Module.quarnOffline) Module.quarnOffline.save();
});
// clang-format on

}  // namespace

namespace engine::web {

OfflineCopy::State PageOfflineCopy::state() const {
    State state;
    const int phase = offlinePhase();
    // The index is cast straight to Phase, so the JavaScript list must keep the enum's order; a
    // phase not in it gives -1 and counts as Failed.
    state.phase = phase < 0 ? Phase::Failed : static_cast<Phase>(phase);
    state.have = static_cast<std::int64_t>(offlineBytes(0));
    state.total = static_cast<std::int64_t>(offlineBytes(1));
    if (state.phase == Phase::Failed) {
        // stringToNewUTF8 allocates with malloc, so the text is released with free once copied.
        const std::unique_ptr<char, decltype(&std::free)> failure(offlineFailure(), &std::free);
        state.failure = failure.get();
    }
    return state;
}

void PageOfflineCopy::save() {
    saveOfflineCopy();
}

}  // namespace engine::web
