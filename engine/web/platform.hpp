#pragma once
// The web platform: the page's canvas, input, pictures, text and sound on the same SDL pieces as
// the desktop's (SDL's own Emscripten backend beneath them), run from the browser's frame
// callback. Nothing here shows an SDL type.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/offline_copy.hpp"
#include "engine/speech.hpp"

namespace engine::web {

struct PlatformOptions {
    std::filesystem::path assets;         // where the page's files put the assets
    engine::PictureSizes pictureSizes{};  // for the placeholders of missing pictures
    // Off, every film takes the no-video wait, as in a headless run: a robot script times it so.
    bool films = true;
};

class Platform {
  public:
    // Null, with `error` set, when the canvas cannot be drawn in.
    static std::unique_ptr<Platform> create(const PlatformOptions& options,
                                            engine::Console& console, std::string& error);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // What the game is built on, for as long as the platform lives.
    struct Parts {
        engine::Renderer& renderer;
        engine::Audio& audio;
        engine::Video& video;
        engine::Speech& speech;
        engine::OfflineCopy& offline;
    };
    Parts parts();

    // Draws the frame when it shows something new, and returns: the browser paces the page.
    void present(engine::Engine& engine);
    // From now on the browser's frame callback runs the game: each callback hands the input
    // that came to the engine, runs the frames whose time has come (60 a second of real time,
    // whatever the display's rate) and draws the last. While nothing is due (Engine::
    // nextDueFrame) no callback is asked for: input, or the time of the next timer, wakes the
    // game. Returns at once; the platform and the engine live on with the page.
    void play(engine::Engine& engine);

    struct Impl;

  private:
    explicit Platform(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::web
