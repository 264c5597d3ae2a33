#pragma once
// The touch contract of every handler in the game: it acts on a touch that begins and says where
// ("x,y 512 350", a console diagnostic); the other phases pass by, unhandled.

#include "engine/interfaces.hpp"
#include "engine/touch.hpp"

namespace shell {

// True on the beginning of a touch, which it reports to the console.
bool began(const engine::TouchEvent& event, const engine::Console& console);

}  // namespace shell
