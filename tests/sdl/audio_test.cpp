// The mixer against SDL's dummy audio driver, and the same calls with no device at all.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/sdl/mixer_audio.hpp"
#include "fixtures.hpp"

namespace {

using engine::kMusicChannel;
using engine::sdl::MixerAudio;

// Each test builds its own MixerAudio as a local, so the mixer is destroyed before the folder and
// console it was given, which belong to the fixture.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when audio is initialised, so it must be set before a test body
        // opens the mixer. The final 1 replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sdltest::writeWav(dir / "tone.wav", 0.1);
        // Three seconds outlast the checks, so a channel playing this file still counts as busy
        // when it is looked at. The 0.1 second tone is for the opposite case, where the end must
        // be passed.
        sdltest::writeWav(dir / "long.wav", 3);
    }

    sdltest::TempDir dir;
    engine::Console console;
};

TEST_F(AudioTest, MusicStreamLoopsWithoutEnd) {
    MixerAudio audio(dir.path(), console, true);
    ASSERT_TRUE(audio.hasDevice());
    const engine::StreamId song = audio.loadStream("tone.wav");
    ASSERT_NE(song, 0);
    audio.playStream(song, kMusicChannel);
    EXPECT_EQ(audio.playingStream(), song);
    // Four times the song's length later it still plays.
    SDL_Delay(400);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Releasing the playing stream also stops it. Its id is dead afterwards, so playing it again
    // below must start nothing.
    audio.releaseStream(song);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(audio.playingStream(), 0);
    audio.releaseStream(song);  // twice is harmless
    audio.playStream(song, kMusicChannel);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioTest, EffectsTakeAnyFreeChannelButTheMusicChannel) {
    MixerAudio audio(dir.path(), console, true);
    ASSERT_TRUE(audio.hasDevice());
    const engine::SoundId effect = audio.loadSound("long.wav");
    ASSERT_NE(effect, 0);
    for (int i = 0; i < 20; ++i) audio.playSound(effect);  // more than the first 16 channels
    // Mix_Playing(-1) counts every busy effect channel. Twenty means that no sound was dropped and
    // none took over the channel of an earlier one.
    EXPECT_EQ(Mix_Playing(-1), 20);
    // The music channel stays free even though no music is playing.
    EXPECT_EQ(Mix_Playing(kMusicChannel), 0);
}

TEST_F(AudioTest, StopAllSilencesEffectsAndMusic) {
    MixerAudio audio(dir.path(), console, true);
    ASSERT_TRUE(audio.hasDevice());
    audio.playStream(audio.loadStream("long.wav"), kMusicChannel);
    audio.playSound(audio.loadSound("long.wav"));
    audio.playSound(audio.loadSound("long.wav"));
    // SDL_mixer plays music apart from its numbered channels, so the stream is not among these
    // two.
    ASSERT_EQ(Mix_Playing(-1), 2);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    audio.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(audio.playingStream(), 0);
}

// Volumes and fades read the same with the dummy device and without any device; with a device
// the mixer hears them too.
class AudioVolumeTest : public AudioTest, public ::testing::WithParamInterface<bool> {};

// Fades move only with the time passed to update(), not with the wall clock, so the level can be
// checked at exact moments.
TEST_P(AudioVolumeTest, VolumesSetAndFadeInGameTime) {
    const bool device = GetParam();
    MixerAudio audio(dir.path(), console, device);
    ASSERT_EQ(audio.hasDevice(), device);
    audio.playStream(audio.loadStream("long.wav"), kMusicChannel);
    // Passing -1 asks for the music volume without changing it.
    auto musicLevel = [&] { return device ? Mix_VolumeMusic(-1) : -1; };
    auto expectLevel = [&](double volume) {
        EXPECT_NEAR(audio.volume(kMusicChannel), volume, 1e-9);
        if (device) {
            // The mixer's scale runs from 0 to 128: a volume of 0.8 is 102.4, rounded to 102.
            EXPECT_EQ(musicLevel(), static_cast<int>(std::lround(volume * 128)));
        }
    };

    expectLevel(1);
    audio.setVolume(kMusicChannel, 0.8);
    expectLevel(0.8);
    // Volumes above 1 are held at 1.
    audio.setVolume(kMusicChannel, 2);
    expectLevel(1);

    audio.update(1000);
    // The fade counts from the last update, at 1000. At 1250 half of its 500 ms is gone and the
    // level is 0.5; at 1500 it reaches 0 and stays there.
    audio.fadeVolume(kMusicChannel, 0, 500);
    expectLevel(1);
    audio.update(1250);
    expectLevel(0.5);
    audio.update(1500);
    expectLevel(0);
    audio.update(1600);
    expectLevel(0);

    audio.fadeVolume(kMusicChannel, 1, -1);  // the default fade time
    audio.update(1600 + MixerAudio::kDefaultFadeMs / 2);
    expectLevel(0.5);
    audio.update(1600 + MixerAudio::kDefaultFadeMs);
    expectLevel(1);

    // A fade cut short by a new volume stops where it was told.
    audio.fadeVolume(kMusicChannel, 0, 1000);
    audio.update(3100);
    audio.setVolume(kMusicChannel, 0.25);
    // A fade still running would overwrite the 0.25 at this update.
    audio.update(4000);
    expectLevel(0.25);

    // An effect channel keeps a volume of its own.
    audio.setVolume(3, 0.5);
    EXPECT_NEAR(audio.volume(3), 0.5, 1e-9);
    EXPECT_NEAR(audio.volume(kMusicChannel), 0.25, 1e-9);
    if (device) {
        // Half of 128; here too -1 only reads the value.
        EXPECT_EQ(Mix_Volume(3, -1), 64);
    }
}

TEST_P(AudioVolumeTest, MissingFilesAreReportedAndLeaveNothingToPlay) {
    MixerAudio audio(dir.path(), console, GetParam());
    ::testing::internal::CaptureStderr();
    const engine::SoundId sound = audio.loadSound("nowhere.wav");
    const engine::StreamId song = audio.loadStream("nowhere.mp3");
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(song, 0);
    EXPECT_NE(warnings.find("nowhere.wav"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("nowhere.mp3"), std::string::npos) << warnings;
    // An id of 0, which a failed load returns, is accepted and plays nothing.
    audio.playSound(sound);
    audio.playStream(song, kMusicChannel);
    EXPECT_EQ(audio.playingStream(), 0);

    // Without a device a stream still gets a real id and is reported as playing, so callers need
    // no separate path for silence.
    const engine::StreamId real = audio.loadStream("tone.wav");
    EXPECT_NE(real, 0);
    audio.playStream(real, kMusicChannel);
    EXPECT_EQ(audio.playingStream(), real);
}

INSTANTIATE_TEST_SUITE_P(DeviceOrSilent, AudioVolumeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

}  // namespace
