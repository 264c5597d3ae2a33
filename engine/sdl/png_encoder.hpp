#pragma once
// A PNG of a 32-bit XRGB picture (SDL_PIXELFORMAT_RGB888) made for speed: 8-bit RGB, every row
// filtered against the one above, deflated at libdeflate's fastest level. A robot script's
// screenshot costs a few milliseconds this way, where a library's default settings cost
// over a hundred; the files come out no larger.

#include <SDL.h>

#include <string>

namespace engine::sdl {

// The whole file; empty when the surface is not 32-bit XRGB or memory runs out.
std::string encodePng(const SDL_Surface& surface);

}  // namespace engine::sdl
