/*
 * Ties SDL textures to the life of the renderer they were made on. A picture enters with its
 * texture, or as a path that setDecoded later settles. Its destructor hands the texture to letGo,
 * which may keep it as the device's one spare, and decodingTexture gives that spare to the next
 * picture of the same size. After destroy the renderer is null, and pictures still living leave
 * their textures untouched.
 */
#include "engine/sdl/texture.hpp"

#include <utility>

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
    if (texture_ != nullptr && device_->renderer != nullptr) device_->letGo(texture_);
}

namespace {

// Opaque 32-bit pixels that every renderer takes as they are, and that libjpeg writes.
constexpr Uint32 kDecodedFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

SDL_Texture* RenderDevice::decodingTexture(int width, int height) {
    int w = 0, h = 0;
    if (spare != nullptr && SDL_QueryTexture(spare, nullptr, nullptr, &w, &h) == 0 && w == width &&
        h == height) {
        // The spare leaves its slot as it is handed out, so two pictures never share it.
        SDL_Texture* texture = std::exchange(spare, nullptr);
        SDL_SetTextureAlphaMod(texture, 255);  // as a new one
        return texture;
    }
    return SDL_CreateTexture(renderer, kDecodedFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
}

void RenderDevice::letGo(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
        format != kDecodedFormat || access != SDL_TEXTUREACCESS_STREAMING) {
        SDL_DestroyTexture(texture);
        return;
    }
    if (spare != nullptr) SDL_DestroyTexture(spare);
    spare = texture;
}

void RenderDevice::destroy() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    // SDL frees a renderer's textures with it, so the spare is only forgotten here; destroying it
    // as well would free it twice.
    spare = nullptr;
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
    // Reached also when the streaming texture could not be made or filled: the picture can then
    // still be drawn, but its pixels cannot be locked.
    if (texture == nullptr) texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine::sdl
