#pragma once
// Passes every call on to the real audio and notes the file of every effect played, so that a
// robot script can ask which sounds were heard.

#include <string>
#include <vector>

#include "engine/interfaces.hpp"

namespace shell {

class AudioTap : public engine::Audio {
  public:
    explicit AudioTap(engine::Audio& audio) : audio_(audio) {}

    engine::SoundId loadSound(const std::string& path) override;
    void playSound(engine::SoundId sound) override;
    engine::StreamId loadStream(const std::string& path) override {
        return audio_.loadStream(path);
    }
    void playStream(engine::StreamId stream, int channel) override {
        audio_.playStream(stream, channel);
    }
    void setVolume(int channel, double volume) override { audio_.setVolume(channel, volume); }
    void fadeVolume(int channel, double volume, double timeMs) override {
        audio_.fadeVolume(channel, volume, timeMs);
    }
    double volume(int channel) const override { return audio_.volume(channel); }
    void stopAll() override { audio_.stopAll(); }
    void releaseStream(engine::StreamId stream) override { audio_.releaseStream(stream); }
    void update(double nowMs) override { audio_.update(nowMs); }
    bool isFading() const override { return audio_.isFading(); }

    // Effects played, by file, in order.
    const std::vector<std::string>& effectsPlayed() const { return played_; }

  private:
    engine::Audio& audio_;
    struct Effect {
        engine::SoundId real;  // 0 when the real audio could not load it
        std::string file;
    };
    // Our own ids, so that effects the real audio failed to load still tell apart.
    std::vector<Effect> effects_;
    std::vector<std::string> played_;
};

}  // namespace shell
