#pragma once
// The desktop platform: a window (or a headless stage in memory), input, pictures, text, sound
// and video, behind the engine's interfaces. Nothing here shows an SDL or FFmpeg type.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/frame_pacer.hpp"
#include "engine/speech.hpp"

namespace engine::sdl {

struct PlatformOptions {
    bool headless = false;  // no window, no audio device, no video (the 1500 ms path), software
                            // renderer for screenshots
    bool playVideo =
        true;  // false forces the no-video path (headless implies false unless videoInHeadless)
    bool videoInHeadless = false;  // for tests: decode videos even when headless
    std::filesystem::path assets;
    engine::PictureSizes pictureSizes{};  // for the placeholders of missing pictures
};

class Platform {
  public:
    // Null, with `error` set to one line that says how to run headless, when there is no display.
    static std::unique_ptr<Platform> create(const PlatformOptions& options,
                                            engine::Console& console, std::string& error);
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    engine::Renderer& renderer();
    engine::Audio& audio();
    engine::Video& video();
    // The voice that reads the words aloud; silent without a sound device.
    engine::Speech& speech();
    // Pumps window, input and application events into the engine (touches via engine.touch,
    // app events via engine.appEvent). False once the game should quit (window closed, SIGINT,
    // SIGTERM — which also report AppEvent::Exit first).
    bool pumpEvents(engine::Engine& engine);
    // The SIGINT or SIGTERM that came since start-up, or 0: what a run without the event pump
    // (a robot script) asks to know whether to stop.
    int quitSignal() const;
    // Draws the frame when it shows something new, then waits for the next display frame's time
    // (vsync'd at 60 Hz), answering input meanwhile as pumpEvents does: a still picture costs
    // neither drawing nor a busy loop. With Pacing::SleepWhileIdle it sleeps on through the
    // frames in which nothing is due, running them as it wakes (engine/frame_pacer.hpp).
    // Headless returns at once.
    void present(engine::Engine& engine, engine::Pacing pacing = engine::Pacing::EveryFrame);
    // The frames drawn so far; a frame that would show what the window shows is not drawn.
    std::int64_t framesDrawn() const;
    // The gamepads open now: each one plugged in, at start or later, until it is pulled out.
    int gamepadCount() const;
    // Whether the window's mouse pointer is now the hand (over something a touch would take).
    bool showsHandCursor() const;
    // Whether the window fills the screen (F11, Alt+Enter; Escape leaves).
    bool isFullscreen() const;

    struct Impl;

  private:
    explicit Platform(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
