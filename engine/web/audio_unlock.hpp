#pragma once
// Browsers start a page's sound only from a gesture, and the start of a touch is none (SDL
// resumes its sound on one all the same, in vain on a phone). From now on every touch's end,
// click and key resumes the game's sound while it is held (before the first gesture, or after
// the system took it for a call), so the music that should be playing starts with the first
// touch; a film playing silent for want of a gesture gets its sound back on it.

namespace engine::web {

void unlockSoundOnGestures();

}  // namespace engine::web
