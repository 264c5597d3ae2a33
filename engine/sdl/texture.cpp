#include "engine/sdl/texture.hpp"

namespace engine::sdl {

SdlTexture::SdlTexture(std::shared_ptr<RenderDevice> device, SDL_Texture* texture, Size size)
    : device_(std::move(device)) {
    this->size = size;
    setDecoded(texture);
}

SdlTexture::SdlTexture(std::shared_ptr<RenderDevice> device, std::string path, Size size)
    : device_(std::move(device)), undecoded_(std::move(path)) {
    this->size = size;
}

void SdlTexture::setDecoded(SDL_Texture* texture) const {
    texture_ = texture;
    undecoded_.clear();
    Uint32 format = 0;
    opaque_ = texture_ != nullptr &&
              SDL_QueryTexture(texture_, &format, nullptr, nullptr, nullptr) == 0 &&
              !SDL_ISPIXELFORMAT_ALPHA(format);
}

SdlTexture::~SdlTexture() {
    if (texture_ != nullptr && device_->renderer != nullptr) SDL_DestroyTexture(texture_);
}

SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool readable) {
    SDL_Texture* texture = nullptr;
    if (readable) {
        texture = SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING,
                                    surface->w, surface->h);
        if (texture != nullptr &&
            SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (texture == nullptr) texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine::sdl
