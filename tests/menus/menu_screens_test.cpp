// The credits, the showcase and its slides, and what a suspend on a menu leaves of the save.

#include "fixture.hpp"

namespace menus_test {
namespace {

// Enters the menu's side scenes directly by name, taps them and checks which scene follows and
// whether a beep was played. The last test instead sends suspend and exit events and reads the
// saved location back from the store. Effects add up over a whole test, so checks made in a loop
// compare with a count taken just before the tap.
TEST_F(MenuTest, CreditsGoBackToTheStartMenuOnAnyTouch) {
    game.gotoScene("creditsMenu");
    game.tap(700, 100);
    EXPECT_EQ(played(kBeep3), 1);
    EXPECT_EQ(game.scene(), "StartMenu");
}

TEST_F(MenuTest, ShowcaseEntryHasThreeRegionsAboveY396) {
    struct Case {
        double x, y;
        const char* leadsTo;  // "" for nothing
    };
    // The cases sit on both sides of each border: x 339 is still left, 340 to 676 middle, 677
    // already right. Row 395 still answers and row 396 does not.
    const Case cases[] = {
        {339, 200, "gameMOR1"}, {340, 200, "gameTEV1"}, {676, 200, "gameTEV1"},
        {677, 200, "gameJU1"},  {0, 0, "gameMOR1"},     {1023, 395, "gameJU1"},
        {339, 396, ""},         {500, 396, ""},         {900, 599, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        game.gotoScene("OtherGamesMenu");
        const int beeps = played(kBeep3);
        game.tap(c.x, c.y);
        const bool goes = *c.leadsTo != '\0';
        EXPECT_EQ(game.scene(), goes ? c.leadsTo : "OtherGamesMenu");
        EXPECT_EQ(played(kBeep3), beeps + (goes ? 1 : 0));
    }
}

TEST_F(MenuTest, ShowcaseBackTakesNoTouchUntilItBeginsToShow) {
    game.gotoScene("OtherGamesMenu");
    // Back has a place on the stage even while its alpha is 0, so the tap lands on it and must be
    // ignored. 60 ms later, at 540 ms, the same tap works.
    advance(480);
    tapOn(kBack);
    EXPECT_EQ(game.scene(), "OtherGamesMenu");
    EXPECT_EQ(played(kBeep3), 0);
    advance(60);
    ASSERT_GT(node(kBack).alpha, 0);
    tapOn(kBack);
    EXPECT_EQ(game.scene(), "StartMenu");
    EXPECT_EQ(played(kBeep3), 1);  // the picture beneath gets the touch too, and does nothing
}

TEST_F(MenuTest, ShowcaseSlidesLeadSilentlyThroughEachGame) {
    const std::pair<const char*, const char*> slides[] = {
        {"gameMOR1", "gameMOR2"}, {"gameMOR2", "gameMOR3"}, {"gameMOR3", "OtherGamesMenu"},
        {"gameTEV1", "gameTEV2"}, {"gameTEV2", "gameTEV3"}, {"gameTEV3", "OtherGamesMenu"},
        {"gameJU1", "gameJU2"},   {"gameJU2", "gameJU3"},   {"gameJU3", "OtherGamesMenu"},
    };
    for (const auto& [slide, next] : slides) {
        game.gotoScene(slide);
        // Counts effects of every kind, so any sound at all on a slide fails the test, not just
        // the usual beep.
        const std::size_t effects = audio().effectsPlayed().size();
        game.tap(512, 300);
        EXPECT_EQ(game.scene(), next) << slide;
        EXPECT_EQ(audio().effectsPlayed().size(), effects) << slide;
    }
}

TEST_F(MenuTest, SuspendingOnAMenuSceneKeepsTheResumePoint) {
    saveGame();
    for (const char* scene :
         {"StartMenu", "creditsMenu", "OtherGamesMenu", "gameMOR1", "gameTEV2", "gameJU3"}) {
        game.gotoScene(scene);
        game.engine().appEvent(engine::AppEvent::Suspend);
        EXPECT_EQ(store().getCurrentLocation(), kRoom) << scene;
    }
    // On the way through a pass-through scene, during its cross-fade.
    openSecondLevel();
    // With a resume point Back fades in from 2500 ms, so at 2600 ms it already takes the touch.
    advance(2600);
    tapOn(kBack);
    ASSERT_EQ(game.scene(), "returnGame");
    game.engine().appEvent(engine::AppEvent::Suspend);
    game.engine().appEvent(engine::AppEvent::Exit);
    EXPECT_EQ(store().getCurrentLocation(), kRoom);

    // A scene of the game itself is written.
    game.gotoScene(kOtherRoom);
    // The counterpart to the checks above: the other room differs from the saved one, so this
    // shows that a suspend does write, and that the menu scenes are left out of it.
    game.engine().appEvent(engine::AppEvent::Suspend);
    EXPECT_EQ(store().getCurrentLocation(), kOtherRoom);
}

}  // namespace
}  // namespace menus_test
