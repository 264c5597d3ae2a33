/*
 * Keeps the page's title and its Module properties in step with the game. A scene must be named
 * before its first frame is reported, because the drawing time is filed under the name set last. A
 * rest is reported after the frame, whose report clears any earlier rest.
 */
#include "engine/web/page.hpp"

#include <emscripten.h>

namespace {

// The JavaScript is the page's, not C++: clang-format would take it apart.
// clang-format off
EM_JS(void, setDocumentTitle, (const char* title), {
    const text = UTF8ToString(title);
    const saved = Module.quarnWhenSaved ? Module.quarnWhenSaved() : Promise.resolve();
    saved.then(() => { document.title = text; });
});

EM_JS(void, setModuleScene, (const char* scene), { Module.quarnScene = UTF8ToString(scene); });

EM_JS(void, setModuleFrame, (double frame, int drawn, double ms, int waiting), {
    if (Module.quarnFrameRun === undefined) {
        // Defined once, on the first report. No callback updates the count during a rest, so a
        // read works it out from the clock: with 100 frames run, a rest through 130 and 50 ms past
        // nextMs, floor(3) + 1 gives 104.
        Object.defineProperty(Module, 'quarnFrame', { get: () => {
            const rest = Module.quarnRest;
            if (!rest) return Module.quarnFrameRun;
            const come = Math.floor((performance.now() - rest.nextMs) * 60 / 1000) + 1;
            return Module.quarnFrameRun + Math.max(0, Math.min(come, rest.through - Module.quarnFrameRun));
        } });
    }
    Module.quarnFrameRun = frame;
    Module.quarnRest = null;
    if (Module.quarnFrameTimes) Module.quarnFrameTimes.push(ms);
    if (!drawn) return;
    Module.quarnFramesDrawn = (Module.quarnFramesDrawn || 0) + 1;
    const now = performance.now();
    if (Module.quarnFirstFrameMs === undefined) Module.quarnFirstFrameMs = now;
    if (waiting) {
        // Leaves before the scene's first drawing is noted, so that a loading bar does not count
        // as the scene.
        Module.quarnWaitFrames = (Module.quarnWaitFrames || 0) + 1;
        return;
    }
    const shown = Module.quarnSceneDrawnMs = Module.quarnSceneDrawnMs || {};
    if (!Module.quarnScene || shown[Module.quarnScene] !== undefined) return;
    shown[Module.quarnScene] = now;
    // A scene is on screen: the rest of the files may stream in behind it.
    if (Module.quarnStream) Module.quarnStream.sceneCameOn();
});
EM_JS(void, setModuleResting, (double through, double nextMs), {
    Module.quarnRest = { through: through, nextMs: nextMs };
});
// clang-format on

}  // namespace

namespace engine::web {

void setPageTitle(const std::string& title) {
    setDocumentTitle(title.c_str());
}

void tellPageScene(const std::string& scene) {
    setModuleScene(scene.c_str());
}

// The count crosses as a double, exact for whole numbers up to 2^53.
void tellPageFrame(std::int64_t frame, bool drawn, double ms, bool waiting) {
    setModuleFrame(static_cast<double>(frame), drawn ? 1 : 0, ms, waiting ? 1 : 0);
}

void tellPageResting(double restsThrough, double nextMs) {
    setModuleResting(restsThrough, nextMs);
}

}  // namespace engine::web
