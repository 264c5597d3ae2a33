#pragma once
// What the window system does with the game's window. Under X with no window manager nobody
// answers a fullscreen request: SDL then believes the window took the screen's size while it
// kept its own, and would draw for a size that is not there.

#include <SDL.h>

namespace engine::sdl {

// True unless the window is on an X screen that no window manager looks after.
bool hasWindowManager(SDL_Window* window);

}  // namespace engine::sdl
