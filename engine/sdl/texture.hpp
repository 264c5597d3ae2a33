#pragma once
// A picture on the GPU (or in the software renderer's memory), shared by the display objects
// showing it. Display objects may outlive the platform at shutdown, so a texture holds the
// device it was made on and leaves it alone once the device is gone.

#include <SDL.h>

#include <memory>

#include "engine/interfaces.hpp"

namespace engine::sdl {

struct RenderDevice {
    SDL_Renderer* renderer = nullptr;  // null once destroyed
};

class SdlTexture : public engine::Texture {
  public:
    SdlTexture(std::shared_ptr<RenderDevice> device, SDL_Texture* texture, Size size);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // Null for a picture with nothing to draw (an empty text).
    SDL_Texture* handle() const { return texture_; }
    // Without an alpha channel (a JPEG): drawn at full alpha, it covers what lies beneath.
    bool isOpaque() const { return opaque_; }

  private:
    std::shared_ptr<RenderDevice> device_;
    SDL_Texture* texture_;
    bool opaque_ = false;
};

// Makes a blended texture of the surface; null (with SDL's error set) when that fails.
SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine::sdl
