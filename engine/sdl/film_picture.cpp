/*
 * Keeps one streaming texture for the film, reused while the size stays the same and otherwise
 * replaced through release(). The renderer is read from the shared device at each use, since it
 * can go away before this object does.
 */
#include "engine/sdl/film_picture.hpp"

#include "engine/sdl/sdl_renderer.hpp"

namespace engine::sdl {

SDL_Texture* FilmPicture::sized(Uint32 format, int width, int height) {
    SDL_Renderer* renderer = device_->renderer;
    if (renderer == nullptr || width <= 0 || height <= 0) return nullptr;
    if (texture_ != nullptr && width == width_ && height == height_) return texture_;
    // Also zeroes the stored size, so if creation fails below, the next call tries again.
    release();
    texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_ == nullptr) return nullptr;
    width_ = width;
    height_ = height;
    return texture_;
}

void FilmPicture::release() {
    ++revision_;
    // A renderer that is gone took its textures with it.
    if (texture_ != nullptr && device_->renderer != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = height_ = 0;
}

void FilmPicture::draw(SDL_Renderer* renderer, const SDL_FRect& stage) const {
    if (texture_ != nullptr) drawFullScreen(renderer, texture_, width_, height_, stage);
}

}  // namespace engine::sdl
