#pragma once
// Decodes picture files into surfaces the renderer can take as they are.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class PictureLoader {
  public:
    // Null, with `error` set, when the file cannot be read or is neither a PNG nor a JPEG.
    // Both go straight from their library (libjpeg, libpng: png_decoder.hpp) into 32-bit
    // pixels that every renderer takes without converting, in memory this loader reuses: such
    // a surface is good until the next load.
    SurfacePtr load(const std::filesystem::path& file, std::string& error);

  private:
    std::vector<unsigned char> bytes_;
    std::vector<unsigned char> pixels_;
};

}  // namespace engine::sdl
