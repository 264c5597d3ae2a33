// The start menu's two levels: what each shows and when, and the logo above them.

#include <cmath>

#include "fixture.hpp"

namespace menus_test {
namespace {

// Checks the start menu's layout, the timing of its two levels and the logo's flicker. A test sets
// up the save, opens a level, then samples the objects frame by frame or advances the clock to a
// chosen moment before tapping. The save must be in place before the menu opens, as a resume point
// decides which buttons come and when. Nodes are positioned by their centre while the layout table
// lists corners, so topLeft takes off half the size.
engine::Vec2 topLeft(const engine::Node& node) {
    return {node.x - node.size().width / 2, node.y - node.size().height / 2};
}

TEST_F(MenuTest, BuildsItsSixteenObjectsInOrderAtTheirPlaces) {
    struct Placed {
        const char* name;
        double left, top;
    };
    // The logos and the knob are set to a centre after their corner placement.
    const Placed placed[] = {
        {"Images/BlackFrame.jpg", 0, 0},
        {kLogoB, 0, NAN},
        {kLogoA, 0, NAN},
        {kContinue, 426.5, -350},
        {kNewGame, 404, -350},
        {kResetGame, 395, 310},
        {kOptions, 356, -550},
        {kCredits, 342, 380},
        {kMusicVolume, 376, 450},
        {kOtherGames, 383, 520},
        {kYes, 812, 480},
        {kNo, 112, 480},
        {kEraseData, 259, 380},
        {kBack, 20, 540},
        {kVolumeLine, 266, 380},
        {kKnob, NAN, 365},
    };
    openMenu();
    const auto& children = game.engine().director().current()->layer().children();
    // Must stop the test on a mismatch, since the loop below uses the index of a child to read the
    // table.
    ASSERT_EQ(children.size(), std::size(placed));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::Node& n = *children[i];
        SCOPED_TRACE(placed[i].name);
        EXPECT_EQ(n.name, placed[i].name);
        if (!std::isnan(placed[i].left)) {
            EXPECT_DOUBLE_EQ(topLeft(n).x, placed[i].left);
        }
        if (!std::isnan(placed[i].top)) {
            EXPECT_DOUBLE_EQ(topLeft(n).y, placed[i].top);
        }
        // Everything but the background and logo B starts hidden.
        EXPECT_EQ(n.alpha, i < 2 ? 1 : 0);
    }
    EXPECT_EQ(node(kLogoB).y, -50);
    EXPECT_EQ(node(kLogoA).y, -50);
    EXPECT_EQ(node(kKnob).x, 740);  // full volume when none is stored
}

TEST_F(MenuTest, FirstLevelOffersContinueOnlyWithAResumePoint) {
    struct Case {
        bool resumePoint;
        const char* offered;
        double fadeDelay;
        const char* hidden;
        const char* leadsTo;
    };
    const Case cases[] = {
        {true, kContinue, 1500, kNewGame, kRoom},
        {false, kNewGame, 500, kContinue, kFirstScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        // Clears what the case before left; otherwise the second case would still find the first
        // one's resume point and offer Continue.
        store().resetVariables();
        if (c.resumePoint) saveGame();
        openMenu();
        // Watching also runs the clock for about 3000 ms, so the slides are over when the
        // positions are read below.
        const auto when = firstShown({c.offered, kOptions, c.hidden}, 3000);
        // The first visible frame must fall after the delay and within two frames of it: for 1500
        // ms, later than 1500 and no later than about 1533.3.
        expectShownAfter(when, c.offered, c.fadeDelay);
        expectShownAfter(when, kOptions, 1500);
        EXPECT_FALSE(when.count(c.hidden));
        EXPECT_DOUBLE_EQ(node(c.offered).y, 350);
        EXPECT_DOUBLE_EQ(node(kOptions).y, 470);
        EXPECT_LT(node(c.hidden).y, 0);  // above the stage

        const int beeps = played(kBeep3);
        tapOn(c.offered);
        EXPECT_EQ(played(kBeep3), beeps + 1);
        EXPECT_EQ(game.scene(), c.leadsTo);
        advance(600);
    }
}

TEST_F(MenuTest, SecondLevelFadesInOneButtonAfterAnother) {
    struct Case {
        bool resumePoint;
        std::vector<std::pair<const char*, double>> fadeIns;
    };
    const Case cases[] = {
        {true,
         {{kResetGame, 500},
          {kCredits, 1000},
          {kMusicVolume, 1500},
          {kOtherGames, 2000},
          {kBack, 2500}}},
        {false, {{kCredits, 500}, {kMusicVolume, 1000}, {kOtherGames, 1500}, {kBack, 2000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resumePoint ? "with a resume point" : "without one");
        store().resetVariables();
        if (c.resumePoint) saveGame();
        openSecondLevel();
        const auto when = firstShown({kResetGame, kCredits, kMusicVolume, kOtherGames, kBack,
                                      kContinue, kNewGame, kOptions, kYes, kNo, kKnob},
                                     3000);
        // Without a resume point Reset Game is left out and the others move up by 500 ms each:
        // Support & Credits starts at 500 instead of 1000, Back at 2000 instead of 2500.
        for (const auto& [name, delay] : c.fadeIns) expectShownAfter(when, name, delay);
        if (!c.resumePoint) {
            EXPECT_FALSE(when.count(kResetGame));
        }
        // The first level has slid down out of sight; nothing of the later states shows.
        for (const char* gone : {kContinue, kNewGame, kOptions}) {
            // Read at the end and not from the watched times, because these buttons may still be
            // visible when the watching starts.
            EXPECT_EQ(node(gone).alpha, 0) << gone;
            EXPECT_GT(node(gone).y, 600) << gone;
        }
        for (const char* later : {kYes, kNo, kKnob}) EXPECT_FALSE(when.count(later)) << later;
        EXPECT_EQ(game.scene(), "StartMenu");
    }
}

TEST_F(MenuTest, AButtonNotYetFadedInTakesNoTouch) {
    saveGame();
    openSecondLevel();
    const int optionsBeeps = played(kBeep3);
    advance(300);
    tapOn(kCredits);  // fades in from 1000 ms
    // 300 + 1700 = 2000 ms since the level was asked for, still short of Back's 2500. The 600 ms
    // further down reach 2600, where the same tap counts.
    advance(1700);
    tapOn(kBack);  // fades in from 2500 ms
    EXPECT_EQ(played(kBeep3), optionsBeeps);
    EXPECT_EQ(game.scene(), "StartMenu");

    advance(600);
    tapOn(kBack);
    EXPECT_EQ(played(kBeep3), optionsBeeps + 1);
    EXPECT_EQ(game.scene(), "returnGame");
}

TEST_F(MenuTest, OptionsReactOnceAndTheFirstLevelStopsListening) {
    saveGame();
    openSecondLevel();
    EXPECT_EQ(played("Zingy swish.mp3"), 1);
    // Continue is still visible on its way down, but no longer listens.
    advance(100);
    // If the button were already hidden, the ignored taps below would prove nothing about
    // listening.
    ASSERT_GT(node(kContinue).alpha, 0);
    tapOn(kContinue);
    tapOn(kOptions);
    EXPECT_EQ(game.scene(), "StartMenu");
    EXPECT_EQ(played("Zingy swish.mp3"), 1);
    EXPECT_EQ(played(kBeep3), 0);
}

TEST_F(MenuTest, LogoSlidesInThenFlickersAtTheDrawnTimes) {
    openMenu();
    advance(3000);
    EXPECT_DOUBLE_EQ(node(kLogoA).y, 200);
    EXPECT_DOUBLE_EQ(node(kLogoB).y, 200);
    EXPECT_EQ(node(kLogoA).alpha, 1);

    // The first flicker at 3500 ms: dark within 100 ms, back over 300 ms from 3700 ms, the next
    // one 300 + 1000 ms after the first.
    h().engine().random().force(300);
    // The draws are used in order: 300 ms for the fade back, then 1000 ms for the wait, so the
    // second flicker starts at 3500 + 300 + 1000 = 4800 ms.
    h().engine().random().force(1000);
    // The clock now reads 3620 ms, between dark at 3600 and the return from 3700. The next steps
    // reach 4020, just after the return ends at 4000, then 4720, before the second flicker, and
    // 4940, when it is dark again.
    advance(620);
    EXPECT_EQ(node(kLogoA).alpha, 0);
    // Only logo A flickers; logo B stays fully visible while A is dark.
    EXPECT_EQ(node(kLogoB).alpha, 1);
    advance(400);
    EXPECT_EQ(node(kLogoA).alpha, 1);
    advance(700);
    EXPECT_EQ(node(kLogoA).alpha, 1);
    advance(220);
    EXPECT_EQ(node(kLogoA).alpha, 0);
    EXPECT_EQ(h().engine().random().forceError(), "");
}

}  // namespace
}  // namespace menus_test
