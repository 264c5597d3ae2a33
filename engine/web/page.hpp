#pragma once
// What the game tells the page around its canvas. The page's tests and figures read it there:
// Module.quarnScene (the scene on screen), Module.quarnFrame (the game's display frames so far,
// with those a resting loop has let pass: they change nothing, and it runs them when it wakes),
// Module.quarnFramesDrawn (the frames drawn so far: those that showed something new),
// Module.quarnFirstFrameMs (when the first frame was drawn, on the page's clock),
// Module.quarnSceneDrawnMs[scene] (when each scene's first frame was), Module.quarnWaitFrames
// (the frames drawn while a scene waited for its files: the loading bar's), and, while the page
// has made the array Module.quarnFrameTimes, each frame callback's time in ms.

#include <cstdint>
#include <string>

namespace engine::web {

// Once the save folder is written back: what the title says is then true of the saved game too.
void setPageTitle(const std::string& title);

void tellPageScene(const std::string& scene);

// After each frame callback, which took `ms`; `drawn` when it drew a frame, `waiting` when a
// go-to waits for its scene's files.
void tellPageFrame(std::int64_t frame, bool drawn, double ms, bool waiting);
// The loop rests after its last frame callback: the frames up to `restsThrough` (infinity: until
// input comes) change nothing, the first of them due at `nextMs` on the page's clock.
void tellPageResting(double restsThrough, double nextMs);

}  // namespace engine::web
