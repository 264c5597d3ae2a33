#include "engine/sdl/mixer_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine::sdl {

namespace {

constexpr int kMaxChannels = 64;
constexpr std::size_t kVideoSoundLimit = 5 * kOutputRate * kOutputFrameBytes;  // seconds
// The longest line of the story read aloud takes well under a minute and a half.
constexpr std::size_t kSpeechLimit = 90 * kOutputRate * kOutputFrameBytes;

#ifdef __linux__
// Whether the machine has a sound card that plays: ALSA's playback devices.
bool hasSoundCard() {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    return false;
}
#endif

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path assets, engine::Console& console, bool openDevice)
    : assets_(std::move(assets)),
      console_(console),
      videoSound_(kVideoSoundLimit, kOutputFrameBytes),
      speechSound_(kSpeechLimit, kOutputFrameBytes),
      mixBuffer_(16384),
      settled_(!openDevice) {
    if (!openDevice) return;
        // Without a sound card, SDL's ALSA driver fills the console with ALSA's own errors and its
        // device-watching thread holds up the shutdown by a tenth of a second: only the sound
        // servers are asked, unless the player named a driver. Set here, on the game's thread, as
        // the window's code sets its hints.
        // ALSA is Linux's; elsewhere (a page, whose sound is the browser's) SDL has its own way.
#ifdef __linux__
    soundCard_ = hasSoundCard();
    if (!soundCard_ && SDL_getenv("SDL_AUDIODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    }
#endif
    // Finding the device takes the sound server's or the card's time: it is done beside the
    // window's opening, and the first call that needs it waits for it. An SDL thread, so that
    // SDL puts away what it keeps for the thread when it ends.
    opener_ = SDL_CreateThread(
        [](void* self) {
            auto& audio = *static_cast<MixerAudio*>(self);
            audio.device_ = audio.startDevice(audio.silence_);
            return 0;
        },
        "quarn-sound", this);
    if (opener_ == nullptr) device_ = startDevice(silence_);
}

bool MixerAudio::startDevice(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = soundCard_ ? SDL_GetError() : "";
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) != 0) {
        why = soundCard_ ? Mix_GetError() : "";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channels_);
    Mix_SetPostMix(mixQueues, this);
    return true;
}

void MixerAudio::settle() {
    if (settled_) return;
    settled_ = true;
    if (opener_ != nullptr) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    if (!device_) {
        console_.warn("no audio device, the game runs silent" +
                      (silence_.empty() ? std::string() : ": " + silence_));
    }
}

MixerAudio::~MixerAudio() {
    settle();
    if (!device_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, stream] : streams_) Mix_FreeMusic(stream.music);
    for (Mix_Chunk* chunk : sounds_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::warnOnce(const std::string& line) {
    if (warned_.insert(line).second) console_.warn(line);
}

template <class Handle, class Load>
bool MixerAudio::open(const std::string& path, const char* kind, Load load, Handle*& handle) {
    const std::filesystem::path file = assets_ / path;
    handle = nullptr;
    if (!device_) {
        if (std::filesystem::is_regular_file(file)) return true;
        warnOnce(std::string("missing ") + kind + ": " + path);
        return false;
    }
    handle = load(file.c_str());
    if (handle == nullptr)
        warnOnce(std::string("missing ") + kind + ": " + path + " (" + Mix_GetError() + ")");
    return handle != nullptr;
}

SoundId MixerAudio::loadSound(const std::string& path) {
    settle();
    Mix_Chunk* chunk = nullptr;
    if (!open(
            path, "sound", [](const char* f) { return Mix_LoadWAV(f); }, chunk))
        return 0;
    sounds_.push_back(chunk);
    return static_cast<SoundId>(sounds_.size());
}

void MixerAudio::playSound(SoundId sound) {
    settle();
    if (!device_ || sound < 1 || sound > static_cast<SoundId>(sounds_.size())) return;
    int channel = -1;
    for (int c = 0; c < channels_ && channel < 0; ++c) {
        if (c != kMusicChannel && Mix_Playing(c) == 0) channel = c;
    }
    if (channel < 0 && channels_ < kMaxChannels) {
        channel = channels_;
        channels_ = Mix_AllocateChannels(channels_ + 8);
    }
    if (channel < 0) return;  // every channel busy: this effect is not heard
    apply(channel);
    Mix_PlayChannel(channel, sounds_[static_cast<std::size_t>(sound - 1)], 0);
}

StreamId MixerAudio::loadStream(const std::string& path) {
    settle();
    // SDL_mixer decodes music as it plays: only the file is opened here.
    Mix_Music* music = nullptr;
    if (!open(
            path, "song", [](const char* f) { return Mix_LoadMUS(f); }, music))
        return 0;
    const StreamId id = nextStream_++;
    streams_[id] = Stream{path, music};
    return id;
}

void MixerAudio::playStream(StreamId stream, int channel) {
    settle();
    if (channel != kMusicChannel) {
        warnOnce("streams play on the music channel only, not on channel " +
                 std::to_string(channel));
        return;
    }
    auto it = streams_.find(stream);
    if (it == streams_.end()) return;
    playing_ = stream;
    if (!device_) return;
    if (Mix_PlayMusic(it->second.music, -1) != 0) {
        warnOnce("cannot play " + it->second.path + ": " + Mix_GetError());
    }
    apply(kMusicChannel);
}

void MixerAudio::setVolume(int channel, double volume) {
    settle();
    volumes_.set(channel, volume);
    apply(channel);
}

void MixerAudio::fadeVolume(int channel, double volume, double timeMs) {
    settle();
    volumes_.fade(channel, volume, timeMs);
    apply(channel);
}

double MixerAudio::volume(int channel) const {
    return volumes_.volume(channel);
}

void MixerAudio::stopAll() {
    settle();
    playing_ = 0;
    if (!device_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

void MixerAudio::releaseStream(StreamId stream) {
    settle();
    auto it = streams_.find(stream);
    if (it == streams_.end()) return;
    if (playing_ == stream) playing_ = 0;
    if (it->second.music != nullptr) Mix_FreeMusic(it->second.music);  // halts it if it plays
    streams_.erase(it);
}

void MixerAudio::update(double nowMs) {
    settle();
    for (int channel : volumes_.update(nowMs)) apply(channel);
}

void MixerAudio::apply(int channel) {
    if (!device_) return;
    const int level = static_cast<int>(std::lround(volume(channel) * MIX_MAX_VOLUME));
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(level);
    } else if (channel >= 0 && channel < channels_) {
        Mix_Volume(channel, level);
    }
}

void MixerAudio::mixQueue(PcmQueue& queue, Uint8* stream, std::size_t length) {
    while (length > 0) {
        const std::size_t want = std::min(length, mixBuffer_.size());
        const std::size_t got = queue.pop(mixBuffer_.data(), want);
        if (got == 0) break;
        SDL_MixAudioFormat(stream, mixBuffer_.data(), AUDIO_S16SYS, static_cast<Uint32>(got),
                           SDL_MIX_MAXVOLUME);
        stream += got;
        length -= got;
        if (got < want) break;
    }
}

void MixerAudio::mixQueues(void* self, Uint8* stream, int length) {
    auto& audio = *static_cast<MixerAudio*>(self);
    audio.mixQueue(audio.videoSound_, stream, static_cast<std::size_t>(length));
    audio.mixQueue(audio.speechSound_, stream, static_cast<std::size_t>(length));
}

}  // namespace engine::sdl
