#pragma once
// Audio through SDL_mixer. Effects play on any free mixer channel but the music channel; the
// music channel is SDL_mixer's one music stream, read from the file as it plays. Volumes and
// fades are kept here and stepped with the game clock, so they read the same with or without
// an audio device: without one the game runs silent and nothing else changes.

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/channel_volumes.hpp"
#include "engine/interfaces.hpp"
#include "engine/sdl/pcm_queue.hpp"
#include "engine/sdl/sound_format.hpp"

namespace engine::sdl {

class MixerAudio : public engine::Audio {
  public:
    // With `openDevice` false, or when no device opens, everything is silent. The device is
    // opened on a thread of its own; the first call that needs it waits for it.
    MixerAudio(std::filesystem::path assets, engine::Console& console, bool openDevice);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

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

    bool hasDevice() {
        settle();
        return device_;
    }
    // The stream on the music channel, 0 when none.
    StreamId playingStream() const { return playing_; }
    // Where the video's sound goes, mixed over everything; null when silent.
    PcmQueue* videoSound() { return hasDevice() ? &videoSound_ : nullptr; }
    // Where the voice reading the words aloud goes, mixed over everything; null when silent.
    PcmQueue* speechSound() { return hasDevice() ? &speechSound_ : nullptr; }

  private:
    struct Stream {
        std::string path;
        Mix_Music* music;  // null when silent
    };
    // Opens the device (on the opener thread); false, with `why` (empty when there is no sound
    // card), when none opens.
    bool startDevice(std::string& why);
    // Waits for the opener, then says once, on the game's thread, when the game runs silent.
    void settle();
    // The post-mix: the video's sound and the voice over what the mixer made.
    static void mixQueues(void* self, Uint8* stream, int length);
    void mixQueue(PcmQueue& queue, Uint8* stream, std::size_t length);
    void apply(int channel);
    void warnOnce(const std::string& line);
    // Loads `path` with `load` when there is a device, or only sees that it is there when
    // silent; false, reported once, when it cannot be had.
    template <class Handle, class Load>
    bool open(const std::string& path, const char* kind, Load load, Handle*& handle);

    std::filesystem::path assets_;
    engine::Console& console_;
    bool device_ = false;
    std::vector<Mix_Chunk*> sounds_;  // by SoundId - 1; null entries when silent
    std::map<StreamId, Stream> streams_;
    StreamId nextStream_ = 1;
    StreamId playing_ = 0;
    engine::ChannelVolumes volumes_;
    int channels_ = 16;
    PcmQueue videoSound_;
    PcmQueue speechSound_;
    std::vector<Uint8> mixBuffer_;
    std::set<std::string> warned_;
    std::string silence_;    // why no device opened
    bool settled_;           // the opener is done with, and silence reported
    bool soundCard_ = true;  // false: known to have none (looked for on Linux alone)
    SDL_Thread* opener_ = nullptr;
};

}  // namespace engine::sdl
