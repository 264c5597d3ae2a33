#pragma once
// Decodes a picture file into a surface the renderer can take as it is.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// JPEG goes straight from libjpeg into a 32-bit surface (no conversion on the way to a
// texture); everything else through SDL_image. Null, with `error` set, when it cannot be read.
SurfacePtr loadPicture(const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
