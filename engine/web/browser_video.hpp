#pragma once
// Films in the browser: the WebM beside the MP4 a scene names (engine/web_film.hpp) plays in a
// <video> element, which decodes it and plays its sound; each new picture of it is copied into a
// texture drawn full-screen above the stage. The film keeps the browser's clock and ends when
// the element does. One that cannot be played (missing, undecodable, refused even muted, or
// stuck for ten seconds without a new picture) takes the no-video path: it completes 1500 ms
// later, so that a cut-scene always leads on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/doubles/no_video.hpp"
#include "engine/interfaces.hpp"
#include "engine/sdl/film_picture.hpp"
#include "engine/sdl/sdl_renderer.hpp"

namespace engine::web {

class BrowserVideo : public engine::Video, public engine::sdl::ScreenLayer {
  public:
    // `filmsUrl` is where the page finds the films, relative to itself ("assets/").
    BrowserVideo(std::shared_ptr<engine::sdl::RenderDevice> device, std::string filmsUrl,
                 engine::Console& console);
    ~BrowserVideo() override;
    BrowserVideo(const BrowserVideo&) = delete;
    BrowserVideo& operator=(const BrowserVideo&) = delete;

    bool canPlayVideo() const override { return true; }
    // A new film replaces one still playing, whose completion then never comes.
    void play(const std::string& path, std::function<void()> onComplete) override;
    bool isPlaying() const override { return playing_ || fallback_.isPlaying(); }
    void stop() override;
    void update(double nowMs) override;

    void draw(SDL_Renderer* renderer, const SDL_FRect& stage) override;
    std::uint64_t revision() const override { return picture_.revision(); }
    bool shows() const override { return playing_ && picture_.shows(); }

    // Pictures shown of the film playing now, or of the last one.
    int picturesShown() const { return picturesShown_; }

    // How long a film may go without a new picture (its first among them) before it counts as
    // unplayable: a lost connection must not hold the story up for good.
    static constexpr double kStuckMs = 10000;

  private:
    void showNewPicture();
    void fail(const std::string& why);
    void finish();

    std::string filmsUrl_;
    engine::Console& console_;
    engine::NoVideo fallback_;
    std::string path_;
    std::function<void()> onComplete_;
    bool playing_ = false;
    engine::sdl::FilmPicture picture_;
    std::vector<std::uint8_t> pixels_;  // one picture, RGBA, as the page hands it over
    double now_ = 0;
    double lastPictureMs_ = 0;  // or when the film started
    int picturesShown_ = 0;
};

}  // namespace engine::web
