// The revelation rooms, the dark pool and the deaths: one touch a step, the pictures crossing,
// the texts and the music of each step, and where the last touch leads.

#include "pit/lines.hpp"
#include "pit/staged_scene.hpp"
#include "tests/pit/fixture.hpp"

namespace {

// Enters a scene through the fixture and then plays it touch by touch; the wait after a touch
// outlasts the crossing of the pictures, so their alphas can be compared with exactly 0 and 1.
class StagedScenes : public pit::testing::PitTest {
  protected:
    // One touch, and the time its step takes to bring one picture up and the other down.
    void touchAndSettle() {
        tap(512, 300);
        game.advance(2000);
    }
};

// Each room takes three touches. In PitACA the first shows PitACA.voice with the lit picture up,
// the second shows PitACA.reaction with the dark one back, and the third leaves for PitB.
TEST_F(StagedScenes, ARevelationRoomIsLitForTheVoiceAndDarkForTheAnswer) {
    const struct {
        const char* scene;
        const char* dark;
        const char* lit;
        const char* next;
        // Whether the last touch sounds a footstep; PitEBGood is the one room here left without
        // it.
        bool footstep;
    } cases[] = {
        {"PitACA", "Pit/PitACAOff.jpg", "Pit/PitACAOn.jpg", "PitB", true},
        {"PitBCGood", "Pit/PitBB.jpg", "Pit/PitBBOn.jpg", "PitD", true},
        {"PitDBGood", "Pit/PitDBOff.jpg", "Pit/PitDBOn.jpg", "PitDCGood", true},
        {"PitEBGood", "Pit/PitEOff.jpg", "Pit/PitEOn.jpg", "PitF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        EXPECT_EQ(song(), "Demons.mp3");
        EXPECT_EQ(alpha(c.dark), 1);
        EXPECT_EQ(alpha(c.lit), 0);
        const int zings = played("zingMix.wav");
        touchAndSettle();
        EXPECT_EQ(played("zingMix.wav") - zings, 1);
        EXPECT_EQ(text(), pit::lineFor(std::string(c.scene) + ".voice"));
        EXPECT_EQ(alpha(c.dark), 0);
        EXPECT_EQ(alpha(c.lit), 1);
        touchAndSettle();
        EXPECT_EQ(text(), pit::lineFor(std::string(c.scene) + ".reaction"));
        EXPECT_EQ(alpha(c.dark), 1);
        EXPECT_EQ(alpha(c.lit), 0);
        EXPECT_EQ(game.scene(), c.scene);
        const int steps = footsteps();
        // No time is advanced after this touch, so the next scene, the cleared text and the
        // silence must all be there at once.
        tap(512, 300);
        EXPECT_EQ(game.scene(), c.next);
        EXPECT_EQ(footsteps() - steps, c.footstep ? 1 : 0);
        EXPECT_EQ(text(), "");
        EXPECT_EQ(song(), "");
    }
}

TEST_F(StagedScenes, ATouchDuringTheWayOutOfTheDarkIsNotUndoneByIt) {
    // The scene is entered without the settling wait of enter(), since the test needs to touch
    // while the opening fade is still running.
    game.gotoScene("PitEBGood");
    EXPECT_EQ(alpha("Pit/PitEOff.jpg"), 0);
    EXPECT_EQ(text(), "Please be the wrong choice...");
    game.advance(100);
    tap(512, 300);  // the dark water is still coming up
    // This is long enough for both the fade and the voice's crossing to end. Had the fade gone on
    // raising the dark picture after the touch, it would be at 1 here beside the lit one.
    game.advance(2500);
    EXPECT_EQ(alpha("Pit/PitEOff.jpg"), 0);
    EXPECT_EQ(alpha("Pit/PitEOn.jpg"), 1);
    EXPECT_EQ(alpha("Images/BlackFrame.jpg"), 0);
}

TEST_F(StagedScenes, TheAnswerComesBackOverAVoiceStillLighting) {
    enter("PitACA");
    tap(512, 300);
    // After 500 the voice's picture is still on its way up, as a step is given 2000 to settle. The
    // second touch must turn both pictures round from wherever they stand.
    game.advance(500);
    tap(512, 300);
    game.advance(2500);
    EXPECT_EQ(alpha("Pit/PitACAOff.jpg"), 1);
    EXPECT_EQ(alpha("Pit/PitACAOn.jpg"), 0);
}

TEST_F(StagedScenes, EveryDeathTakesTwoTouchesAndSendsBackToThePlaceOfChoice) {
    const struct {
        const char* scene;
        const char* caption;
        const char* retry;
    } cases[] = {
        {"PitDeadA", "Ahhh.................", "PitAB"},
        {"PitDeadB", "Ahhh.................", "PitB"},
        {"PitDeadC", "Ahhh.................", "PitD"},
        {"PitDeadD", "This really sucks..............", "PitE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        EXPECT_EQ(text(), c.caption);
        EXPECT_EQ(song(), "HidingAttic.mp3");
        // The first touch only changes the text and stays in the scene; the second one leads to
        // the retry.
        touchAndSettle();
        EXPECT_EQ(game.scene(), c.scene);
        EXPECT_EQ(text(), "Several hours later...you feel a bit better.");
        const int steps = footsteps();
        tap(512, 300);
        EXPECT_EQ(game.scene(), c.retry);
        // The way back runs as a transition, yet scene, footstep and new song are already in place
        // when it starts.
        EXPECT_TRUE(inTransition());
        EXPECT_EQ(footsteps() - steps, 1);
        EXPECT_EQ(song(), "ambiencedramahorror.mp3");
    }
}

TEST_F(StagedScenes, TheDarkPoolLeadsOnToWhatLivesInItAtOneTouch) {
    game.gotoScene("PitEBBad");
    EXPECT_EQ(text(), "Please be the right choice...");
    // This lets the dark picture come up fully before the touch; the single tap that follows must
    // leave without a lit step in between.
    game.advance(600);
    EXPECT_EQ(alpha("Pit/PitEOff.jpg"), 1);
    EXPECT_EQ(alpha("Pit/PitEOn.jpg"), 0);
    tap(512, 300);
    EXPECT_EQ(game.scene(), "PitEDBad");
    EXPECT_EQ(text(), "");
}

}  // namespace
