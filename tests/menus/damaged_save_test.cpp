// The start menu over a saved game that was damaged outside the game: what can still be read is
// offered to continue, and what cannot is never erased for good by one touch of New Game.

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/testing/broken_assets.hpp"
#include "fixture.hpp"
#include "store/store.hpp"

namespace menus_test {
namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save file as a game before this one left it; the start reads the folder afresh, as its
// mending does before anything is read.
void writeText(store::Store& store, const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    store.recover();
}

TEST_F(MenuTest, AGameSavedWithWindowsLineEndingsIsOfferedToContinue) {
    writeText(store(), game.saveDir() / store::kLocationFile, std::string(kRoom) + "\r\n");
    writeText(store(), game.saveDir() / store::kVariablesFile, "MazeA\r\n");
    openMenu();
    advance(3000);
    ASSERT_TRUE(shown(kContinue));
    EXPECT_FALSE(shown(kNewGame));
    tapOn(kContinue);
    EXPECT_EQ(game.scene(), kRoom);
    EXPECT_TRUE(store().findVariable("MazeA"));
}

TEST_F(MenuTest, NewGameOverASaveThatCannotBeContinuedKeepsItAsThePreviousGame) {
    const std::filesystem::path save = game.saveDir();
    writeText(store(), save / store::kLocationFile, std::string(kRoom) + " and junk\n");
    writeText(store(), save / store::kVariablesFile, "MapAPiece1\nMazeA\n");
    writeText(store(), save / store::kInventoryFile, "shovel\n");

    ::testing::internal::CaptureStderr();
    openMenu();
    advance(3000);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("--restore-previous"), std::string::npos) << warnings;
    ASSERT_TRUE(shown(kNewGame));

    tapOn(kNewGame);
    EXPECT_EQ(game.scene(), kFirstScene);
    EXPECT_FALSE(store().findVariable("MazeA"));
    EXPECT_EQ(fileText(save / "previous" / store::kLocationFile),
              std::string(kRoom) + " and junk\n");
    EXPECT_EQ(fileText(save / "previous" / store::kVariablesFile), "MapAPiece1\nMazeA\n");
    EXPECT_EQ(fileText(save / "previous" / store::kInventoryFile), "shovel\n");

    ASSERT_EQ(store().restorePrevious(), std::nullopt);
    EXPECT_TRUE(store().findVariable("MazeA"));
    EXPECT_EQ(store().countVariablesStartingWith("MapA"), 1);
}

// A file-size limit stands in for a full disk while it lives: no save file can grow past a few
// bytes, and a write that tries fails as it would on a full disk.
class FullDisk {
  public:
    FullDisk() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &kept_);
        rlimit tight = kept_;
        tight.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &kept_); }

  private:
    rlimit kept_{};
};

class SavingFails : public MenuTest {
  protected:
    // A saved game, and a confirmed reset of it on a full disk, through the reset's black frame
    // back to the start menu.
    void resetOnAFullDisk() {
        saveGame();
        store().addVariable("MazeA");
        openSecondLevel();
        advance(800);
        tapOn(kResetGame);
        advance(1000);
        const FullDisk full;
        tapOn(kYes);
        advance(600);
    }
    // The words that nothing was erased, seen only once the logo has settled.
    void expectSeenOnlyOnceTheLogoSettles() {
        const std::string words = game.services().text.currentText();
        ASSERT_NE(words.find("cannot be saved"), std::string::npos);
        double seen = 0;
        for (double t = 0; t < 6000; t += kFrameMs) {
            for (const engine::Node* n : h().findAll(words)) {
                if (n->worldAlpha() == 0) continue;
                seen = std::max(seen, n->worldAlpha());
                ASSERT_EQ(node(kLogoA).y, 200) << "the words show over the sliding logo at " << t;
            }
            advance(kFrameMs);
        }
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(game.scene(), "StartMenu");
        EXPECT_TRUE(store().findVariable("MazeA"));
    }
};

TEST_F(SavingFails, NewGameOrAResetThatCannotBeSavedStaysOnTheMenuAndSaysSo) {
    const std::filesystem::path save = game.saveDir();
    writeText(store(), save / store::kVariablesFile, "MapAPiece1\nMazeA\n");
    openMenu();
    advance(3000);
    ASSERT_TRUE(shown(kNewGame));
    {
        const FullDisk full;
        tapOn(kNewGame);
        advance(600);
    }
    EXPECT_EQ(game.scene(), "StartMenu");
    EXPECT_NE(game.services().text.currentText().find("cannot be saved"), std::string::npos);
    EXPECT_TRUE(store().findVariable("MazeA"));  // nothing erased, and no new run begun on it
    tapOn(kNewGame);                             // once it can save, the game starts afresh
    EXPECT_EQ(game.scene(), kFirstScene);
    EXPECT_FALSE(store().findVariable("MazeA"));
    EXPECT_EQ(game.services().text.currentText(), "");

    resetOnAFullDisk();
    EXPECT_EQ(game.scene(), "StartMenu");
    EXPECT_NE(game.services().text.currentText().find("cannot be saved"), std::string::npos);
    advance(3000);
    EXPECT_TRUE(shown(kContinue));
    EXPECT_TRUE(store().findVariable("MazeA"));
}

// The words that nothing was erased lie along the top, where the logo slides in: they are seen
// only once it has settled, whether New Game was touched while it still slid or the menu came
// back from a reset that failed.
TEST_F(SavingFails, TheWordsWaitForTheLogoWhenNewGameIsTouchedAsItSlides) {
    store().addVariable("MazeA");
    openMenu();
    advance(700);
    {
        const FullDisk full;
        tapOn(kNewGame);
    }
    expectSeenOnlyOnceTheLogoSettles();
}

TEST_F(SavingFails, TheWordsWaitForTheLogoOfTheMenuBackFromAFailedReset) {
    resetOnAFullDisk();
    expectSeenOnlyOnceTheLogoSettles();
}

TEST(BrokenPictures, NewGameIsTouchedWhereItStandsThoughItsPictureIsBroken) {
    const engine::testing::BrokenAssets assets(engine::testing::testAssetsDir(), {kNewGame});
    shell::testing::GameHarness game({.assets = assets.path()});
    game.standIn(kFirstScene);
    ::testing::internal::CaptureStderr();
    game.gotoScene("StartMenu");
    game.advance(3000);
    ::testing::internal::GetCapturedStderr();
    // Where the button's middle is when its picture is whole: 216 wide from x 404, at y 350.
    game.tap(404 + 216 / 2.0, 350);
    EXPECT_EQ(game.scene(), kFirstScene);
}

}  // namespace
}  // namespace menus_test
