#pragma once
// The narrow seams between the engine and a platform. The desktop backend (engine/sdl) and the
// test doubles (engine/doubles) implement them; nothing above the engine sees a platform type.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

class Stage;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color&) const = default;
};

struct TextStyle {
    std::string font = "Verdana";
    int size = 24;
    Color color{255, 255, 255};
};

// A picture the renderer can draw: a loaded image or a rendered text. Shared by every display
// object showing it and released with the last of them, so a scene's pictures go with the scene.
class Texture {
  public:
    virtual ~Texture() = default;
    Size size;
    // Drawn as a placeholder. A picture whose header reads but whose body does not decode
    // becomes one when it is first drawn, hence mutable.
    mutable bool missing = false;
};

// The size a picture would have, by its path (the art's own catalogue knows it), or nothing.
// A missing or broken picture keeps that size, so touches land where they would.
using PictureSizes = std::function<std::optional<Size>(const std::string& path)>;

class Renderer {
  public:
    virtual ~Renderer() = default;
    // `path` is relative to the assets folder ("Images/BlackFrame.jpg"). Never null: a missing
    // or broken file gives a placeholder texture with `missing` set, reported once, of the
    // picture's own size when that is known. A renderer may decode a picture only when it first
    // draws it: a body that turns out broken then is reported, and drawn as the placeholder, there.
    virtual std::shared_ptr<const Texture> loadImage(const std::string& path) = 0;
    // Explicit line breaks only; lines left-aligned. Never null.
    virtual std::shared_ptr<const Texture> renderText(const TextStyle& style,
                                                      const std::string& content) = 0;
    // Draws one display frame of the stage (and a playing video above it).
    virtual void present(const Stage& stage) = 0;
    // Takes a 1024 x 600 picture of the stage now and writes it as a PNG while the game goes
    // on (a robot script's shots).
    virtual void startScreenshot(const Stage& stage, const std::filesystem::path& file) = 0;
    // Waits until the screenshots started are written; false when any could not be, each of
    // them reported.
    virtual bool finishScreenshots() = 0;
    // Writes the stage as a 1024 x 600 PNG. False when it could not be written.
    bool screenshot(const Stage& stage, const std::filesystem::path& file) {
        startScreenshot(stage, file);
        return finishScreenshots();
    }
};

// Channel 1 is the music channel; effects play on any other free channel.
inline constexpr int kMusicChannel = 1;

using SoundId = std::int64_t;   // a loaded effect; 0 = none
using StreamId = std::int64_t;  // a loaded music stream; 0 = none

class Audio {
  public:
    virtual ~Audio() = default;
    virtual SoundId loadSound(const std::string& path) = 0;
    virtual void playSound(SoundId sound) = 0;
    virtual StreamId loadStream(const std::string& path) = 0;
    // Plays the stream on `channel`, looping without end.
    virtual void playStream(StreamId stream, int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // Fades the channel's volume to `volume`; a negative time means the default fade time.
    virtual void fadeVolume(int channel, double volume, double timeMs) = 0;
    virtual double volume(int channel) const = 0;
    virtual void stopAll() = 0;
    virtual void releaseStream(StreamId stream) = 0;
    // Called once a display frame with the game time, for fades.
    virtual void update(double nowMs) = 0;
    // Whether a fade is under way: until it ends, every display frame changes a volume.
    virtual bool isFading() const = 0;

    static constexpr double kDefaultFadeMs = 1000;
};

class Video {
  public:
    virtual ~Video() = default;
    // False in the no-video mode: a cut-scene then waits 1500 ms instead.
    virtual bool canPlayVideo() const = 0;
    // Plays `path` full-screen, once, above everything; `onComplete` runs when it has ended (or
    // 1500 ms later when it cannot be played).
    virtual void play(const std::string& path, std::function<void()> onComplete) = 0;
    virtual bool isPlaying() const = 0;
    // Ends the video playing now at once; its completion never comes (the game it was played
    // for has gone).
    virtual void stop() = 0;
    // Called once a display frame with the game time.
    virtual void update(double nowMs) = 0;

    static constexpr double kNoVideoMs = 1500;
};

// Where the game's files come from when they are not all there from the start: a web page
// streams them in behind the game. The desktop has every file at once, and no stream.
class FileStream {
  public:
    virtual ~FileStream() = default;
    // How much of `files` (relative to the assets folder) is in, from 0 to 1 (all of them).
    virtual double arrived(const std::vector<std::string>& files) const = 0;
    // The player waits for `files`: they are fetched before anything else.
    virtual void need(const std::vector<std::string>& files) = 0;
    // `files` (the likeliest wanted first) are fetched next once the game is under way, then
    // the rest in story order from where they are.
    virtual void prefer(const std::vector<std::string>& files) = 0;
    // Whether a fetch has failed after its retries: nothing more comes until retry().
    virtual bool failed() const = 0;
    virtual void retry() = 0;
    // Whether the player now waits for files (the loading bar is up).
    virtual void playerWaits(bool waiting) = 0;
};

// Console diagnostics: the touch coordinates, "Destroy" and the like are printed only when
// verbose; warnings (a missing asset) always.
class Console {
  public:
    explicit Console(bool verbose = false) : verbose_(verbose) {}
    bool verbose() const { return verbose_; }
    void diagnostic(const std::string& line) const;
    void warn(const std::string& line) const;

  private:
    bool verbose_;
};

}  // namespace engine
