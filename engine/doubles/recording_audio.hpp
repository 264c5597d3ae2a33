#pragma once
// An audio double that plays nothing and logs every call, one line each:
//   loadSound FILE | playSound FILE | loadStream FILE | playStream FILE CHANNEL |
//   setVolume CHANNEL V | fadeVolume CHANNEL V MS | stopAll | releaseStream FILE
// It keeps what a listener would hear: the stream on each channel, the effects played, and the
// channel volumes with fades followed in game time.

#include <map>
#include <string>
#include <vector>

#include "engine/channel_volumes.hpp"
#include "engine/interfaces.hpp"

namespace engine {

class RecordingAudio : public Audio {
  public:
    SoundId loadSound(const std::string& path) override;
    void playSound(SoundId sound) override;
    StreamId loadStream(const std::string& path) override;
    void playStream(StreamId stream, int channel) override;
    void setVolume(int channel, double volume) override;
    void fadeVolume(int channel, double volume, double timeMs) override;
    double volume(int channel) const override;
    void stopAll() override;
    void releaseStream(StreamId stream) override;
    void update(double nowMs) override;
    bool isFading() const override { return volumes_.isFading(); }

    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Effects played, by file, in order.
    const std::vector<std::string>& effectsPlayed() const { return effects_; }
    // The file of the stream playing on the channel, or "" when none.
    std::string streamOn(int channel) const;
    // Streams loaded and not yet released.
    int liveStreams() const;

  private:
    std::vector<std::string> log_;
    std::vector<std::string> effects_;
    std::vector<std::string> sounds_;          // by SoundId - 1
    std::map<StreamId, std::string> streams_;  // loaded, not released
    std::map<int, StreamId> playing_;          // channel -> stream
    ChannelVolumes volumes_;
    StreamId nextStream_ = 1;
};

}  // namespace engine
