#pragma once
// What the game tells the page around its canvas. The page's tests and figures read it there:
// Module.quarnScene (the scene on screen), Module.quarnFrame (the game's display frames so far)
// and Module.quarnFirstFrameMs (when the first frame was drawn, on the page's clock), and, while
// the page has made the array Module.quarnFrameTimes, each frame callback's time in ms.

#include <cstdint>
#include <string>

namespace engine::web {

// Once the save folder is written back: what the title says is then true of the saved game too.
void setPageTitle(const std::string& title);

void tellPageScene(const std::string& scene);

// After each frame callback, which took `ms`; `drawn` when it drew a frame.
void tellPageFrame(std::int64_t frame, bool drawn, double ms);

}  // namespace engine::web
