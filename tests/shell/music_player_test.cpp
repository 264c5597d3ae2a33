/*
 * Drives the music player with events and reads the outcome from the recorded audio calls, from
 * the player's stop flag and audible song, and from the song name in the store. A play event
 * loads, starts and fades in a looping song, while a stop event only fades the channel and raises
 * the stop flag. That flag decides whether the next play cuts all sound or just replaces the
 * stream. The scene on screen decides whether the song is stored at all. Fades move only when a
 * test advances the time.
 */
#include "shell/core/music_player.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_scenes.hpp"

namespace shell {
namespace {

using testing::GameHarness;

class MusicPlayerTest : public ::testing::Test {
  protected:
    MusicPlayerTest() {
        testing::addPads(game, {"StartMenu", "PathA"});
        // The tests need a scene other than StartMenu on screen, since nothing is stored while
        // that one is current.
        game.gotoScene("PathA");
        // Some tests compare the whole log, so it must begin with their own calls.
        audio().clearLog();
    }

    engine::RecordingAudio& audio() { return game.harness().audio(); }
    store::Store& store() { return game.services().store; }
    MusicPlayer& music() { return game.services().music; }
    void dispatch(const std::string& event) { game.engine().events().dispatch(event); }
    // The audio calls since the last clearLog, from the first that contains `from`.
    std::vector<std::string> logFrom(const std::string& from) {
        const auto& log = audio().log();
        auto start = std::find_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(from) != std::string::npos;
        });
        // If no line matches, start is already the end and the result is an empty list, which
        // makes the comparison fail without reading anything out of range.
        return {start, log.end()};
    }

    // A member initialiser runs before the constructor's body, so the body may use the game
    // although it is declared down here.
    GameHarness game{{.boot = false}};
};

TEST_F(MusicPlayerTest, EveryPlayEventStartsItsSongLoopingOnTheMusicChannel) {
    for (const auto& [event, file] : MusicPlayer::songs()) {
        dispatch(event);
        EXPECT_EQ(audio().streamOn(engine::kMusicChannel), file) << event;
        EXPECT_EQ(music().audibleSong(), file);
        EXPECT_EQ(store().getCurrentSong(), file);
        EXPECT_EQ(audio().liveStreams(), 1) << "the song before was not released";
        // The way back from file to event works only as long as no two events share a song.
        EXPECT_EQ(MusicPlayer::eventForSong(file), event);
    }
    // The lookup is exact, so Forest.mp3 does not match forest.mp3. "NA" is what the store holds
    // after a stop, and it has no event.
    for (const char* none : {"NA", "", "Forest.mp3", "song.mp3"}) {
        EXPECT_EQ(MusicPlayer::eventForSong(none), "") << none;
    }
}

TEST_F(MusicPlayerTest, SongStartFromSilenceFadesToTheStoredVolume) {
    store().saveVolume(0.4);
    dispatch(kPlayMyMusicC);
    // There are two fades to the stored volume: one with the default time before the stream is
    // loaded, and one of 100 ms after it has started. The advance below covers the second.
    EXPECT_EQ(audio().log(), (std::vector<std::string>{
                                 "fadeVolume 1 0.4 default",
                                 "loadStream forest.mp3",
                                 "playStream forest.mp3 1",
                                 "fadeVolume 1 0.4 100",
                             }));
    game.advance(100);
    EXPECT_DOUBLE_EQ(audio().volume(engine::kMusicChannel), 0.4);

    store().saveVolume(0.8);  // each start reads the volume stored at that moment
    dispatch(kPlayMyMusicD);
    game.advance(100);
    EXPECT_DOUBLE_EQ(audio().volume(engine::kMusicChannel), 0.8);
}

TEST_F(MusicPlayerTest, SongOverAPlayingSongReplacesItWithoutStoppingEffects) {
    dispatch(kPlayMyMusicB);
    game.services().sounds.play(game.services().sounds.beep4SFX);
    audio().clearLog();
    dispatch(kPlayMyMusicE);
    // The new song is loaded and playing before the old stream is released, the reverse of the
    // order after a stop. No volume was stored, so the fade goes to 1.
    EXPECT_EQ(logFrom("loadStream"), (std::vector<std::string>{
                                         "loadStream Demons.mp3",
                                         "playStream Demons.mp3 1",
                                         "releaseStream GraveRobberA.mp3",
                                         "fadeVolume 1 1 100",
                                     }));
    EXPECT_EQ(audio().streamOn(engine::kMusicChannel), "Demons.mp3");
    EXPECT_EQ(audio().liveStreams(), 1);
}

TEST_F(MusicPlayerTest, StopRequestFadesOutAndLeavesTheSilentStreamPlaying) {
    dispatch(kPlayMyMusicC);
    audio().clearLog();
    dispatch(kStopMyMusic);
    // The fade is the only audio call a stop makes. The stream is neither stopped nor released and
    // stays on the channel, and audibleSong is empty because it tells what is to be heard and not
    // what is loaded.
    EXPECT_EQ(audio().log(), std::vector<std::string>{"fadeVolume 1 0 500"});
    EXPECT_TRUE(music().stopFlag());
    EXPECT_EQ(music().audibleSong(), "");
    EXPECT_EQ(store().getCurrentSong(), "NA");
    EXPECT_EQ(audio().streamOn(engine::kMusicChannel), "forest.mp3");
    game.advance(500);
    EXPECT_DOUBLE_EQ(audio().volume(engine::kMusicChannel), 0);

    // A second stop keeps fading and records "NA" again.
    store().saveCurrentSong("forest.mp3");
    // The name put into the store just before makes sure that the "NA" found below comes from this
    // second stop.
    dispatch(kStopMyMusic);
    EXPECT_TRUE(music().stopFlag());
    EXPECT_EQ(store().getCurrentSong(), "NA");
}

TEST_F(MusicPlayerTest, StopThenPlayInOneHandlerCutsEverySoundAtOnce) {
    store().saveVolume(0.5);
    dispatch(kPlayMyMusicB);
    game.advance(200);
    engine::Audio& raw = audio();
    const SoundBank& sounds = game.services().sounds;
    raw.playSound(sounds.beep3SFX);  // the beep of Continue, still sounding
    audio().clearLog();

    dispatch(kStopMyMusic);
    // The flag raised by the stop makes this play call stopAll first, which cuts the beep as well.
    // The old stream is then released before the new one is loaded.
    dispatch(kPlayMyMusicC);
    EXPECT_EQ(logFrom("stopAll"), (std::vector<std::string>{
                                      "stopAll",
                                      "releaseStream GraveRobberA.mp3",
                                      "loadStream forest.mp3",
                                      "playStream forest.mp3 1",
                                      "fadeVolume 1 0.5 100",
                                  }));
    // The play that acts on the flag also clears it.
    EXPECT_FALSE(music().stopFlag());
    EXPECT_EQ(audio().liveStreams(), 1);
    game.advance(100);
    EXPECT_DOUBLE_EQ(audio().volume(engine::kMusicChannel), 0.5);
    EXPECT_EQ(store().getCurrentSong(), "forest.mp3");
}

TEST_F(MusicPlayerTest, StopBeforeAnySongThenPlayStartsCleanly) {
    dispatch(kStopMyMusic);
    EXPECT_TRUE(music().stopFlag());
    audio().clearLog();
    dispatch(kPlayMyMusicA);
    // The stop raised the flag although there was no stream, so stopAll is still called, but no
    // release follows because nothing was loaded.
    EXPECT_EQ(audio().log(), (std::vector<std::string>{
                                 "fadeVolume 1 1 default",
                                 "stopAll",
                                 "loadStream HidingAttic.mp3",
                                 "playStream HidingAttic.mp3 1",
                                 "fadeVolume 1 1 100",
                             }));
}

TEST_F(MusicPlayerTest, NothingIsRecordedWhileTheStartMenuIsOnScreen) {
    // This name serves as a marker. Recording would replace it with HidingAttic.mp3 on the play
    // and with "NA" on the stop, so finding it unchanged rules out both.
    store().saveCurrentSong("Demons.mp3");
    game.gotoScene("StartMenu");
    dispatch(kPlayMyMusicA);
    EXPECT_EQ(store().getCurrentSong(), "Demons.mp3");
    dispatch(kStopMyMusic);
    EXPECT_EQ(store().getCurrentSong(), "Demons.mp3");
    EXPECT_TRUE(music().stopFlag());

    game.gotoScene("PathA");  // the same song from a game scene is recorded
    dispatch(kPlayMyMusicA);
    EXPECT_EQ(store().getCurrentSong(), "HidingAttic.mp3");
}

}  // namespace
}  // namespace shell
