// The voice: espeak-ng synthesises into the queue the mixer would play, and the sound is
// measured, never listened to. It behaves the same whether it synthesises on its own thread or
// in the caller (the web's way).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/sdl/espeak_speech.hpp"
#include "engine/sdl/sound_format.hpp"
#include "fixtures.hpp"

namespace {

using engine::sdl::EspeakSpeech;
using engine::sdl::PcmQueue;

// Gives texts to EspeakSpeech and examines the sound it puts into a PcmQueue owned by the fixture.
// Every test runs once for each synthesis mode and waits through eventually(), since the sound may
// come from another thread. measure() then empties the queue and turns its bytes into length,
// loudness and whether the channels agree. The limit here is 120 seconds of output, above the 60
// that the longest text may take.
constexpr std::size_t kLimit = 120 * engine::sdl::kOutputRate * engine::sdl::kOutputFrameBytes;
constexpr const char* kLong =
    "The path runs down to the water and the reeds close in behind you. Somewhere ahead a door "
    "is knocking in the wind, slow and steady, as if someone were waiting for you to answer it.";

// Waits, within a generous bound, for `done`; false if it never came.
template <class Done>
bool eventually(Done done) {
    // 3000 waits of 10 ms make 30 seconds at most; a condition that already holds returns without
    // sleeping.
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

struct Sound {
    double seconds = 0;
    double rms = 0;          // of 32768
    bool stereoSame = true;  // both channels carry the one voice
};

// Takes everything out of the queue, so the next call measures only what was said since. Call it
// once the speech is idle, or it gets only part of the text.
Sound measure(PcmQueue& queue) {
    std::vector<std::uint8_t> bytes(queue.queued());
    // Cut to what pop() really delivered, which decides the length measured below.
    bytes.resize(queue.pop(bytes.data(), bytes.size()));
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    Sound sound;
    sound.seconds = static_cast<double>(bytes.size()) /
                    (engine::sdl::kOutputRate * engine::sdl::kOutputFrameBytes);
    double sum = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // The left sample counts for both channels, as the division below is by the samples of
        // both. Starting from 2.0 keeps the product in double, where 2 * 32768 * 32768 would
        // overflow an int.
        sum += 2.0 * samples[i] * samples[i];
        sound.stereoSame = sound.stereoSame && samples[i] == samples[i + 1];
    }
    sound.rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
    return sound;
}

class SpeechTest : public ::testing::TestWithParam<EspeakSpeech::Synthesis> {
  protected:
    EspeakSpeech::Synthesis synthesis() const { return GetParam(); }
    engine::Console console;
    // Each test's speech object gets a pointer to this queue and, being local to the test, is
    // destroyed before it.
    PcmQueue out{kLimit, engine::sdl::kOutputFrameBytes};
};

INSTANTIATE_TEST_SUITE_P(Synthesis, SpeechTest,
                         ::testing::Values(EspeakSpeech::Synthesis::OnItsOwnThread,
                                           EspeakSpeech::Synthesis::InTheCaller),
                         [](const auto& info) {
                             // Gives the two runs readable names in place of gtest's numbers.
                             return info.param == EspeakSpeech::Synthesis::InTheCaller
                                        ? "InTheCaller"
                                        : "OnItsOwnThread";
                         });

TEST_P(SpeechTest, AMessageBecomesSoundAsLongAsItsWords) {
    EspeakSpeech speech(&out, console, std::nullopt, synthesis());
    speech.say("Shovel selected");
    ASSERT_TRUE(eventually([&] { return !speech.isBusy(); }));
    ASSERT_FALSE(speech.isUnavailable()) << "the system's voices are installed by scripts/setup";
    const Sound shortOne = measure(out);
    // Wide ranges, because the exact length depends on the voice.
    EXPECT_GT(shortOne.seconds, 0.5);
    EXPECT_LT(shortOne.seconds, 4);
    EXPECT_GT(shortOne.rms, 300) << "the sound is a voice, not silence";
    EXPECT_TRUE(shortOne.stereoSame);

    speech.say(kLong);
    ASSERT_TRUE(eventually([&] { return !speech.isBusy(); }));
    const Sound longOne = measure(out);
    EXPECT_GT(longOne.seconds, 4 * shortOne.seconds);
    EXPECT_LT(longOne.seconds, 60);
}

TEST_P(SpeechTest, StopSilencesAtOnceAndANewTextReplacesTheOneBeingSpoken) {
    EspeakSpeech speech(&out, console, std::nullopt, synthesis());
    speech.say(kLong);
    // Waits for the first sound, so that stop() has something to clear.
    ASSERT_TRUE(eventually([&] { return out.queued() > 0; }));
    speech.stop();
    // Checked without waiting: stop() itself must empty the queue, not the next piece of work.
    EXPECT_EQ(out.queued(), 0u);
    ASSERT_TRUE(eventually([&] { return !speech.isBusy(); }));
    EXPECT_EQ(out.queued(), 0u) << "no piece of the stopped text came after the stop";

    speech.say(kLong);
    speech.say("Key selected");
    ASSERT_TRUE(eventually([&] { return !speech.isBusy(); }));
    const Sound replaced = measure(out);
    EXPECT_GT(replaced.seconds, 0.3);
    // Any sizeable rest of the long text would push the length past this bound.
    EXPECT_LT(replaced.seconds, 4) << "only the new text is heard";
}

TEST_P(SpeechTest, WithoutVoicesOrASoundDeviceNothingIsSaidAndNothingBreaks) {
    const sdltest::TempDir empty;
    EspeakSpeech voiceless(&out, console, empty.path(), synthesis());
    voiceless.say("Map selected");
    // The lack of voices may come to light only after say() has returned, hence the wait.
    ASSERT_TRUE(eventually([&] { return voiceless.isUnavailable(); }));
    voiceless.say("Map selected");
    voiceless.stop();
    EXPECT_FALSE(voiceless.isBusy());
    EXPECT_EQ(out.queued(), 0u);

    // A null queue stands for no sound device; say() must accept the text and leave nothing
    // pending.
    EspeakSpeech deviceless(nullptr, console, std::nullopt, synthesis());
    deviceless.say("Map selected");
    EXPECT_FALSE(deviceless.isBusy());
}

}  // namespace
