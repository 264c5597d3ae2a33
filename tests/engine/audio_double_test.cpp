/*
 * Drives the audio double by hand, with game time passed to update() in milliseconds, so fades and
 * playback are checked without sound or waiting. Volume is read back after each step, and each
 * fade builds on the state the one before it left. Streams and effects are checked by file name.
 */
#include <gtest/gtest.h>

#include "engine/doubles/recording_audio.hpp"

namespace engine {
namespace {

TEST(RecordingAudioTest, FadesFollowGameTimeFromTheCurrentVolume) {
    RecordingAudio audio;
    audio.update(1000);
    audio.fadeVolume(kMusicChannel, 0, 500);
    audio.update(1250);
    EXPECT_DOUBLE_EQ(audio.volume(kMusicChannel), 0.5);
    audio.fadeVolume(kMusicChannel, 1, 100);  // a new fade starts where the old one stands
    // The second fade began at 1250 from 0.5 and runs 100 ms, so halfway through it stands at
    // 0.75.
    audio.update(1300);
    EXPECT_DOUBLE_EQ(audio.volume(kMusicChannel), 0.75);
    audio.update(1400);
    EXPECT_DOUBLE_EQ(audio.volume(kMusicChannel), 1);
    audio.fadeVolume(kMusicChannel, 0, -1);  // the default time
    audio.update(1400 + Audio::kDefaultFadeMs / 2);
    EXPECT_DOUBLE_EQ(audio.volume(kMusicChannel), 0.5);
    audio.setVolume(kMusicChannel, 0.2);  // at once, ending the fade
    audio.update(5000);
    EXPECT_DOUBLE_EQ(audio.volume(kMusicChannel), 0.2);
}

TEST(RecordingAudioTest, KnowsWhatIsPlayingAndWhatIsReleased) {
    RecordingAudio audio;
    const SoundId beep = audio.loadSound("ArcadeBeep04.wav");
    audio.playSound(beep);
    const StreamId song = audio.loadStream("forest.mp3");
    audio.playStream(song, kMusicChannel);
    EXPECT_EQ(audio.streamOn(kMusicChannel), "forest.mp3");
    EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"ArcadeBeep04.wav"}));
    audio.stopAll();
    EXPECT_EQ(audio.streamOn(kMusicChannel), "");
    // Stopping ends playback only; the stream stays loaded until releaseStream().
    EXPECT_EQ(audio.liveStreams(), 1);
    audio.releaseStream(song);
    EXPECT_EQ(audio.liveStreams(), 0);
    EXPECT_EQ(audio.log().back(), "releaseStream forest.mp3");
}

}  // namespace
}  // namespace engine
