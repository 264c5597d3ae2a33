// The ways out of the start menu: Continue with and without a song, New Game, and the reset
// confirmation.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fixture.hpp"

namespace menus_test {
namespace {

// Leaves the start menu through its buttons and checks the scene, music, save and overlays that
// result. Each test writes its save before the menu opens, lets the buttons come in, then taps one
// and reads what changed. The audio checks rest on order: positionIn gives the index of the first
// matching log line, or -1 when there is none, so two calls can be compared by index once the log
// has been cleared just before the tap.
std::ptrdiff_t positionIn(const std::vector<std::string>& log, const std::string& line) {
    auto found = std::find(log.begin(), log.end(), line);
    return found == log.end() ? -1 : std::distance(log.begin(), found);
}

TEST_F(MenuTest, ContinueWithoutARecordedSongKeepsTheTitleMusic) {
    saveGame("NA");
    store().saveInventory({"shovel"});
    game.services().text.displayTextFadeOn("a word left on screen");
    openMenu();
    advance(3000);
    audio().clearLog();

    tapOn(kContinue);
    EXPECT_EQ(game.scene(), kRoom);
    EXPECT_EQ(positionIn(audio().log(), "stopAll"), -1);
    advance(1000);
    EXPECT_EQ(music(), kTitleSong);
    EXPECT_DOUBLE_EQ(musicVolume(), 1);
    // The briefcase comes up with the saved items; the text is gone.
    EXPECT_TRUE(game.services().inventory.isBuilt());
    EXPECT_EQ(game.services().inventory.items(), std::vector<std::string>{"shovel"});
    EXPECT_FALSE(game.services().text.isShown());
}

TEST_F(MenuTest, ContinueRestartsTheRecordedSongAtOnceCuttingTheBeepOff) {
    saveGame("forest.mp3");
    openMenu();
    advance(3000);
    audio().clearLog();

    tapOn(kContinue);
    EXPECT_EQ(music(), "forest.mp3");
    const auto& log = audio().log();
    const auto beep = positionIn(log, std::string("playSound ") + kBeep3);
    const auto stop = positionIn(log, "stopAll");
    const auto song = positionIn(log, "playStream forest.mp3 1");
    // Guards the two comparisons below: a missing beep gives -1, and any stop found would then
    // pass as later. With the beep found, a missing stop (-1) fails by itself.
    ASSERT_GE(beep, 0);
    EXPECT_GT(stop, beep);
    EXPECT_GT(song, stop);
    advance(200);
    EXPECT_DOUBLE_EQ(musicVolume(), 1);
    EXPECT_EQ(game.scene(), kRoom);
}

TEST_F(MenuTest, NewGameErasesTheSaveSoTheFirstSongPlaysAtFullVolume) {
    store().saveVolume(0.3);
    store().addVariable("shovel");
    openMenu();
    advance(3000);
    // The knob's line starts at x 240 and is 500 long, so 240 + 500 * 0.3 = 390.
    EXPECT_DOUBLE_EQ(node(kKnob).x, 390);
    EXPECT_DOUBLE_EQ(musicVolume(), 0.3);

    tapOn(kNewGame);
    EXPECT_EQ(game.scene(), kFirstScene);
    EXPECT_DOUBLE_EQ(store().getVolumeSong(), 1);
    EXPECT_FALSE(store().findVariable("shovel"));
    EXPECT_EQ(std::filesystem::file_size(game.saveDir() / "volumeData.txt"), 0u);
    EXPECT_TRUE(game.services().inventory.isBuilt());
    advance(600);
    EXPECT_DOUBLE_EQ(musicVolume(), 0);  // the title has faded out

    // Sent only after the title has faded to 0, so the volume of 1 below cannot be left over from
    // the title music.
    game.engine().events().dispatch("PlayMyMusicB");
    advance(200);
    EXPECT_EQ(music(), "GraveRobberA.mp3");
    EXPECT_DOUBLE_EQ(musicVolume(), 1);
}

TEST_F(MenuTest, ResetGameAsksBeforeErasing) {
    // Reset Game is on the second level only when there is a resume point, so a save is needed
    // first.
    saveGame();
    openSecondLevel();
    advance(800);  // Reset Game has faded in, Support & Credits not yet
    tapOn(kResetGame);
    EXPECT_EQ(played(kBeep4), 1);
    advance(1000);
    for (const char* shownNow : {kResetGame, kEraseData, kYes, kNo}) {
        EXPECT_TRUE(shown(shownNow)) << shownNow;
    }
    for (const char* gone : {kCredits, kMusicVolume, kOtherGames, kBack}) {
        EXPECT_FALSE(shown(gone)) << gone;
    }
    tapOn(kResetGame);  // a caption now
    EXPECT_EQ(played(kBeep4), 1);
    EXPECT_EQ(game.scene(), "StartMenu");
}

TEST_F(MenuTest, NoKeepsTheGameAndYesErasesIt) {
    struct Case {
        const char* answer;
        const char* via;
        const char* offered;
        const char* location;
    };
    const Case cases[] = {
        {kNo, "returnGame", kContinue, kRoom},
        {kYes, "resetGame", kNewGame, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.via);
        saveGame();
        store().saveVolume(0.5);
        store().saveInventory({"shovel"});
        // Puts the briefcase up beforehand, so its absence after Yes comes from the erasing and
        // not from never having been shown.
        game.services().inventory.displayInventory();
        openSecondLevel();
        advance(800);
        tapOn(kResetGame);
        advance(1000);
        const int beeps = played(kBeep3);
        tapOn(c.answer);
        EXPECT_EQ(played(kBeep3), beeps + 1);
        EXPECT_EQ(game.scene(), c.via);
        advance(600);
        EXPECT_EQ(game.scene(), "StartMenu");
        EXPECT_EQ(store().getCurrentLocation(), c.location);
        advance(3000);
        EXPECT_TRUE(shown(c.offered));
        // A kept volume of 0.5 puts the knob at 240 + 500 * 0.5 = 490; after the erasing it is
        // back at full volume, 740. An empty location marks the erased case.
        EXPECT_DOUBLE_EQ(node(kKnob).x, *c.location ? 490 : 740);
        EXPECT_EQ(h().isShown("Images/BriefCase.png"), *c.location != '\0');
    }
}

}  // namespace
}  // namespace menus_test
