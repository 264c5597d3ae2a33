#include "engine/sdl/espeak_speech.hpp"

#include <cstring>
#include <vector>

#include "engine/sdl/espeak_library.hpp"
#include "engine/sdl/sound_format.hpp"

namespace engine::sdl {

namespace {

constexpr const char* kVoice = "en";

std::string statusText(const EspeakLibrary& espeak, espeak_ng_STATUS status) {
    char message[256] = {};
    espeak.espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
    return message;
}

}  // namespace

// One text being synthesised: whose it is, which say it answers, and how far the resampling to
// the device's rate has come.
struct EspeakSpeech::Job {
    EspeakSpeech* speech;
    std::uint64_t generation;
    double step;      // output frames per synthesised sample
    double owed = 0;  // output frames due but not yet written
    std::vector<std::uint8_t> bytes;
};

namespace {

// espeak-ng hands each piece of sound here as it is made; a non-zero return stops it.
int onSound(short* samples, int count, espeak_EVENT* events) {
    auto* job = events != nullptr ? static_cast<EspeakSpeech::Job*>(events->user_data) : nullptr;
    if (job == nullptr) return 0;
    return job->speech->deliver(*job, samples, count) ? 0 : 1;
}

}  // namespace

EspeakSpeech::EspeakSpeech(PcmQueue* out, engine::Console& console,
                           std::optional<std::filesystem::path> voices, Synthesis synthesis)
    : out_(out), console_(console), voices_(std::move(voices)), synthesis_(synthesis) {}

EspeakSpeech::~EspeakSpeech() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        ++generation_;  // a text being synthesised stops at its next piece
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void EspeakSpeech::say(const std::string& text) {
    if (out_ == nullptr) return;
    std::unique_lock lock(mutex_);
    if (unavailable_) return;
    pending_ = text;
    ++generation_;
    out_->clear();
    if (synthesis_ == Synthesis::InTheCaller) {
        sayPending(lock);
        return;
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    lock.unlock();
    wake_.notify_all();
}

void EspeakSpeech::stop() {
    const std::lock_guard lock(mutex_);
    pending_.reset();
    ++generation_;
    if (out_ != nullptr) out_->clear();
}

bool EspeakSpeech::isBusy() const {
    const std::lock_guard lock(mutex_);
    return !unavailable_ && (pending_.has_value() || busy_);
}

bool EspeakSpeech::isUnavailable() const {
    const std::lock_guard lock(mutex_);
    return unavailable_;
}

bool EspeakSpeech::startSynthesiser() {
    std::string error;
    espeak_ = EspeakLibrary::load(error);
    if (!espeak_) {
        console_.warn("no voice to read the words aloud: " + error);
        return false;
    }
    const EspeakLibrary& espeak = *espeak_;
    espeak.espeak_ng_InitializePath(voices_ ? voices_->c_str() : nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak.espeak_ng_Initialize(&context);
    espeak.espeak_ng_ClearErrorContext(&context);
    if (status == ENS_OK)
        status = espeak.espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK) status = espeak.espeak_ng_SetVoiceByName(kVoice);
    if (status != ENS_OK) {
        console_.warn("no voice to read the words aloud: " + statusText(espeak, status));
        return false;
    }
    espeak.espeak_SetSynthCallback(onSound);
    return true;
}

bool EspeakSpeech::sayPending(std::unique_lock<std::mutex>& lock) {
    const std::string text = *pending_;
    pending_.reset();
    const std::uint64_t generation = generation_;
    busy_ = true;
    lock.unlock();
    if (!started_) started_ = startSynthesiser();
    if (started_) synthesise(text, generation);
    lock.lock();
    busy_ = false;
    unavailable_ = !started_;
    return started_;
}

void EspeakSpeech::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quitting_ || pending_.has_value(); });
        if (quitting_ || !sayPending(lock)) break;
    }
    // The synthesiser is not terminated: eSpeak NG terminated and then started again in one
    // process (as the tests start voice after voice) deadlocks in its own espeak_ng_Terminate.
    // Its library stays mapped to the end, so what it holds stays reachable.
}

void EspeakSpeech::synthesise(const std::string& text, std::uint64_t generation) {
    const int rate = espeak_->espeak_ng_GetSampleRate();
    Job job{this, generation, rate > 0 ? static_cast<double>(kOutputRate) / rate : 1.0};
    espeak_->espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                  espeakCHARS_UTF8, nullptr, &job);
}

bool EspeakSpeech::deliver(Job& job, const short* samples, int count) {
    // Mono at the synthesiser's rate to the device's stereo, each sample held for as many
    // output frames as fall on it.
    job.bytes.clear();
    for (int i = 0; i < count; ++i) {
        job.owed += job.step;
        std::uint8_t sample[sizeof(short)];  // the device takes the machine's own byte order
        std::memcpy(sample, &samples[i], sizeof sample);
        for (; job.owed >= 1; job.owed -= 1) {
            for (int channel = 0; channel < kOutputChannels; ++channel) {
                job.bytes.insert(job.bytes.end(), sample, sample + sizeof sample);
            }
        }
    }
    // Under the lock: a stop or a new text that came meanwhile drops this sound for good.
    const std::lock_guard lock(mutex_);
    if (job.generation != generation_) return false;
    if (!job.bytes.empty()) out_->push(job.bytes.data(), job.bytes.size());
    return true;
}

}  // namespace engine::sdl
