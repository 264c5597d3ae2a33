// The cut-scenes: the video (1500 ms in the no-video mode), the touch that starts it, the
// picture it uncovers, and what each does when it has finished.

#include <algorithm>

#include "fixture.hpp"
#include "shell/core/sound_bank.hpp"

namespace story_test {
namespace {

// The tests step to 100 ms short of this, at 1400, to see that nothing has happened yet, then take
// the last 100 to see the end of the video act.
constexpr double kNoVideoMs = 1500;

// Tells that a video was started, not that it has ended. The log runs on across scenes, so a name
// from earlier in the same test counts too.
bool played(StoryTest& t, const std::string& video) {
    const auto& videos = t.h().video().played();
    return std::find(videos.begin(), videos.end(), video) != videos.end();
}

TEST_F(StoryTest, AutomaticCutScenesMoveOnWhenTheirVideoHasEnded) {
    for (const story::CutSceneRow& row : story::cutSceneTable()) {
        if (row.kind != story::CutSceneKind::Automatic) continue;
        SCOPED_TRACE(row.scene);
        game.gotoScene("PathA");  // a stand-in, or the hub: either lets the briefcase open
        settle();
        // Opened anew for each row, since a row with ShutInventory closes it; starting open is
        // what makes shutting and leaving alone tell apart.
        openBriefcase();
        game.gotoScene(row.scene);
        EXPECT_TRUE(played(*this, row.video));
        game.advance(kNoVideoMs - 100);
        EXPECT_EQ(game.scene(), row.scene);
        game.advance(100);
        EXPECT_EQ(game.scene(), row.next);
        const bool shuts = row.extras.size() == 1 && row.extras[0].op == story::Op::ShutInventory;
        EXPECT_EQ(services().inventory.isOpen(), !shuts);
        settle();
    }
}

// The video is left at 500 ms and its end would fall 1000 ms later. Advancing 1500 passes that
// moment, so an end still wired to the old scene would pull the game off the slide.
TEST_F(StoryTest, AVideoOfACutSceneThatHasGoneLeadsNowhere) {
    game.gotoScene("PitF");
    game.advance(500);
    game.gotoScene("pathConversation2");  // as --scene or a resume would
    game.advance(kNoVideoMs);
    EXPECT_EQ(game.scene(), "pathConversation2");
}

TEST_F(StoryTest, MorningHomeEndWaitsInSilenceUntilTouched) {
    game.gotoScene("morningHome36");
    // The jump to morningHome36 skips the slide that starts this song. Without it there would be
    // nothing to silence, and the check for no song would prove nothing.
    h().engine().events().dispatch("PlayMyMusicB");
    settle();
    tapPicture();
    settle();
    ASSERT_EQ(game.scene(), "morningHomeEnd");
    EXPECT_EQ(services().music.audibleSong(), "");
    EXPECT_EQ(shownText(), "...43 minutes later...");
    game.advance(20000);
    EXPECT_EQ(game.scene(), "morningHomeEnd");
    EXPECT_TRUE(h().video().played().empty());

    tapPicture();
    EXPECT_FALSE(services().text.isShown());
    EXPECT_TRUE(played(*this, "WilliamDies.mp4"));
    tapPicture();  // a second touch neither plays it again nor hurries it
    game.advance(kNoVideoMs - 100);
    EXPECT_EQ(game.scene(), "morningHomeEnd");
    game.advance(100);
    EXPECT_EQ(game.scene(), "PathANessa");
    EXPECT_EQ(h().video().played().size(), 1u);
}

// The variable stands for the saved game: present at 1400 ms, gone at 1500, when the scene changes
// too.
TEST_F(StoryTest, MazeDCErasesTheSavedGameOnlyAfterTheEnding) {
    services().store.addVariable("openGateF");
    game.gotoScene("MazeDC");
    settle();
    EXPECT_EQ(game.scene(), "MazeDC");
    tapPicture();
    EXPECT_TRUE(played(*this, "Ending.mp4"));
    game.advance(kNoVideoMs - 100);
    EXPECT_TRUE(services().store.findVariable("openGateF"));
    game.advance(100);
    EXPECT_FALSE(services().store.findVariable("openGateF"));
    EXPECT_EQ(game.scene(), "StartMenu");
}

TEST_F(StoryTest, PitACGoodUncoversTheHallwayAndStaysUntilItIsTouched) {
    game.gotoScene("PitACGood");
    engine::Node& hallway = node("Pit/PitACHallway.jpg");
    game.advance(1000);
    tapPicture();  // the hallway is still hidden, and takes no touch
    EXPECT_EQ(game.scene(), "PitACGood");
    // The first 500 completes the 1500 ms video begun before the touch; the remaining 600 covers
    // the change from black to the hallway.
    game.advance(500 + 100 + 500);
    EXPECT_DOUBLE_EQ(hallway.alpha, 1);
    EXPECT_DOUBLE_EQ(node("Images/BlackFrame.jpg").alpha, 0);
    game.advance(5000);
    EXPECT_EQ(game.scene(), "PitACGood");
    // Counted before the touch, so the check is for exactly one new effect, whatever played
    // earlier.
    const auto effects = h().audio().effectsPlayed().size();
    tapPicture();
    EXPECT_EQ(game.scene(), "PitACA");
    ASSERT_EQ(h().audio().effectsPlayed().size(), effects + 1);
    const auto& bank = shell::SoundBank::files();
    // The audio log holds files, not effect names, so the name is looked up in the bank first.
    const auto footStep = std::find_if(
        bank.begin(), bank.end(), [](const auto& entry) { return entry.first == "footStepASFX"; });
    ASSERT_NE(footStep, bank.end());
    EXPECT_EQ(h().audio().effectsPlayed().back(), footStep->second);
}

}  // namespace
}  // namespace story_test
