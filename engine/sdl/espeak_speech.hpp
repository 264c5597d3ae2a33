#pragma once
// Speech with libespeak-ng. A worker thread of its own synthesises each text and hands the sound
// over as it comes, so the frame loop never waits on the synthesiser; the sound goes into a queue
// that the mixer plays over everything. Where there are no threads (a page without shared
// memory), the caller synthesises: a line of the game's takes a few milliseconds. The synthesiser
// (its library too) is started on the first text, so a game played without the voice never
// loads it.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/interfaces.hpp"
#include "engine/sdl/pcm_queue.hpp"
#include "engine/speech.hpp"

namespace engine::sdl {

struct EspeakLibrary;

class EspeakSpeech : public engine::Speech {
  public:
    enum class Synthesis { OnItsOwnThread, InTheCaller };

    // `out` takes the sound in the device's format (engine/sdl/sound_format.hpp); null: silent, and
    // nothing is synthesised. `voices` is the folder holding espeak-ng-data, or the system's.
    EspeakSpeech(PcmQueue* out, engine::Console& console,
                 std::optional<std::filesystem::path> voices = std::nullopt,
                 Synthesis synthesis = Synthesis::OnItsOwnThread);
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void say(const std::string& text) override;
    void stop() override;

    // For tests: whether a text is waiting or being synthesised; false once the voice is known
    // not to work.
    bool isBusy() const;
    // Whether the synthesiser failed to start (no library data, no voice).
    bool isUnavailable() const;

    struct Job;
    // Takes one piece of synthesised sound; false when its text was stopped or replaced.
    bool deliver(Job& job, const short* samples, int count);

  private:
    void run();
    // Speaks the pending text, the lock released meanwhile; false once the voice is known not
    // to work.
    bool sayPending(std::unique_lock<std::mutex>& lock);
    bool startSynthesiser();
    void synthesise(const std::string& text, std::uint64_t generation);

    PcmQueue* out_;
    engine::Console& console_;
    std::optional<std::filesystem::path> voices_;
    Synthesis synthesis_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    std::uint64_t generation_ = 0;  // bumped by every say and stop: older sound is dropped
    bool busy_ = false;
    bool unavailable_ = false;
    bool quitting_ = false;
    // The synthesising thread's own: loaded with its first text, and whether it started.
    std::unique_ptr<EspeakLibrary> espeak_;
    bool started_ = false;
    std::thread worker_;  // started with the first text, unless the caller synthesises
};

}  // namespace engine::sdl
