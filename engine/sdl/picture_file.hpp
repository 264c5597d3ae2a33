#pragma once
// Decodes picture files into surfaces the renderer can take as they are.

#include <SDL.h>

#include "engine/geometry.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

struct RenderDevice;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class PictureLoader {
  public:
    // The file's picture as a texture of `device`'s renderer; null, with `error` set, when the file
    // cannot be read or is neither a PNG nor a JPEG. Both go straight from their library
    // (libjpeg, libpng: png_decoder.hpp) into 32-bit pixels that every renderer takes without
    // converting. With `readable`, a JPEG or a picture with an alpha channel goes into a
    // streaming texture whose pixels can be read back (SDL's software renderer then hands out
    // the very pixels it draws from); a JPEG's is the device's spare when it has the size.
    SDL_Texture* loadTexture(RenderDevice& device, const std::filesystem::path& file, bool readable,
                             std::string& error);

    // The size the file's header gives, the whole file read: the picture decoded next from
    // this file is decoded from these bytes, without reading it again.
    std::optional<engine::Size> readSize(const std::filesystem::path& file);

  private:
    // The file read into bytes_ as a surface over pixels_, good until the next.
    SurfacePtr decode(std::string& error);
    SDL_Texture* jpegTexture(RenderDevice& device, std::string& error);

    std::vector<unsigned char> bytes_;
    std::filesystem::path held_;  // the file whose bytes bytes_ holds, if any
    std::vector<unsigned char> pixels_;
    std::vector<unsigned char> row_;  // a JPEG's row as it is decoded
};

}  // namespace engine::sdl
