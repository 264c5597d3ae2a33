#pragma once
// A headless stage for tests: the null renderer, the recording audio, no video and a manual
// clock. Drive it with touches and time, then look at the objects on screen.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/doubles/no_video.hpp"
#include "engine/doubles/null_renderer.hpp"
#include "engine/doubles/recording_audio.hpp"
#include "engine/engine.hpp"

namespace engine::testing {

// Where the generated assets are found by tests (the build's assets folder), unless
// QUARN_ASSETS is set.
std::filesystem::path testAssetsDir();

class Harness {
  public:
    explicit Harness(std::filesystem::path assets = testAssetsDir(), bool verbose = false,
                     PictureSizes sizes = {});

    Engine& engine() { return engine_; }
    RecordingAudio& audio() { return audio_; }
    NoVideo& video() { return video_; }
    Console& console() { return console_; }
    // The owner of the timers, tweens and listeners a test starts itself: it lives as long as the
    // harness does.
    LifeToken owner() const { return owner_.token(); }

    // Runs display frames until the game time has moved on by `ms` from where the previous
    // advance left it (so many short advances do not drift).
    void advance(double ms);
    void touch(TouchPhase phase, double x, double y);
    // Began and ended at one point, without time passing.
    void tap(double x, double y);
    // Began at the first point, moved once a display frame along the path, ended at the last.
    void drag(const std::vector<Vec2>& path, double ms);

    // The topmost object of that name, or null.
    Node* find(const std::string& name);
    std::vector<Node*> findAll(const std::string& name);
    // On screen: alive, visible, and drawn with alpha above 0.
    bool isShown(const std::string& name);

  private:
    Console console_;
    NullRenderer renderer_;
    RecordingAudio audio_;
    NoVideo video_;
    Engine engine_;
    Life owner_;
};

}  // namespace engine::testing
