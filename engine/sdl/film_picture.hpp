#pragma once
// The picture a film shows over the stage, whoever decodes it: a streaming texture of the
// film's size, made again when the size changes, drawn full-screen with the stage's black bars.
// Every change counts a revision, so that the window draws the frame again.

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/sdl/texture.hpp"

namespace engine::sdl {

class FilmPicture {
  public:
    explicit FilmPicture(std::shared_ptr<RenderDevice> device) : device_(std::move(device)) {}
    ~FilmPicture() { release(); }
    FilmPicture(const FilmPicture&) = delete;
    FilmPicture& operator=(const FilmPicture&) = delete;

    // The texture to fill with a picture of `width` x `height` in `format`: the one there when
    // it has that size, else a new one. Null when there is no renderer or it cannot be made.
    SDL_Texture* sized(Uint32 format, int width, int height);
    // The texture's pixels were filled anew.
    void changed() { ++revision_; }
    void release();

    void draw(SDL_Renderer* renderer, const SDL_FRect& stage) const;
    bool shows() const { return texture_ != nullptr; }
    std::uint64_t revision() const { return revision_; }

  private:
    std::shared_ptr<RenderDevice> device_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace engine::sdl
