#pragma once
// A picture on the GPU (or in the software renderer's memory), shared by the display objects
// showing it. Display objects may outlive the platform at shutdown, so a texture holds the
// device it was made on and leaves it alone once the device is gone. A picture file may wait to
// be decoded until it is first drawn: the renderer then hands it its pixels.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/interfaces.hpp"

namespace engine::sdl {

struct RenderDevice {
    SDL_Renderer* renderer = nullptr;  // null once destroyed
    // The streaming texture of the last picture let go whose pixels were decoded into it (a
    // JPEG), kept for the next of its size: decoding into it saves a fresh allocation, SDL's
    // clearing of it and the cache misses of both. Destroyed with the renderer.
    SDL_Texture* spare = nullptr;

    // A texture for a JPEG of `width` x `height`, the spare when it has that size, else a new
    // one; null (with SDL's error set) when it cannot be made.
    SDL_Texture* decodingTexture(int width, int height);
    // Keeps `texture` as the spare where a JPEG could be decoded into it, else destroys it.
    void letGo(SDL_Texture* texture);
    // Destroys the renderer, and the textures made on it.
    void destroy();
};

class SdlTexture : public engine::Texture {
  public:
    SdlTexture(std::shared_ptr<RenderDevice> device, SDL_Texture* texture, Size size);
    // The picture file `path` (of `size`, read from its header), not decoded yet.
    SdlTexture(std::shared_ptr<RenderDevice> device, std::string path, Size size);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // Null for a picture with nothing to draw (an empty text) or one not decoded yet.
    SDL_Texture* handle() const { return texture_; }
    // Without an alpha channel (a JPEG): drawn at full alpha, it covers what lies beneath.
    bool isOpaque() const { return opaque_; }
    // The file still to be decoded before the picture is first drawn; empty once it has been.
    const std::string& undecodedFile() const { return undecoded_; }
    // The decoded pixels of an undecoded file (null when there is nothing to draw).
    void setDecoded(SDL_Texture* texture) const;

  private:
    std::shared_ptr<RenderDevice> device_;
    // Decoding on first draw fills in a picture that is already shared, hence mutable.
    mutable SDL_Texture* texture_ = nullptr;
    mutable std::string undecoded_;
    mutable bool opaque_ = false;
};

// Makes a blended texture of the surface; null (with SDL's error set) when that fails. A
// `readable` one hands out its pixels (SDL_LockTexture), in the surface's own format, where the
// renderer takes that format.
SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                bool readable = false);

}  // namespace engine::sdl
