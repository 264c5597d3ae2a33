// The trail's obstacles: the dunes by the item chosen, piece 9 on the pool and its retrieval,
// the walk into the dunes, the shed's blows, and the gate's three states.

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "fixture.hpp"
#include "trail/obstacle_regions.hpp"

namespace {

// Drives a headless game through one trail scene after another: a test records progress in the
// store, enters a scene, may choose an item, taps at stage coordinates, advances the clock and
// then reads back scene, text, sounds, items and picture alphas. Progress lives in store variables
// such as MapAPiece9, shovel and openGateF, and the tests record them before entering the scene
// whose look depends on them. Sound counts add up over a whole test, so loops compare against a
// count taken just before the tap. Timed checks rest on the sum of the advance calls before them,
// so adding or moving one shifts every later expectation in that test.
constexpr const char* kFootstep = "FootstepGraveA.wav";

class ObstaclesTest : public trail_test::TrailTest {
  public:
    engine::Node& node(const std::string& name) { return game.node(name); }
    void tap(double x, double y) { game.tap(x, y); }
};

// ---- the dunes ----

TEST_F(ObstaclesTest, TheDunesAreCrossedOnlyWithTheFinishedMap) {
    // An empty `chosen` means that no item is handed over, which has to be the first case: the
    // items of earlier rounds stay in the briefcase, and `choose` looks up the slot of the one it
    // wants.
    const struct {
        std::string chosen;
        std::string says;
    } cases[] = {
        {"", "No way.  I would get lost without a map."},
        {"screwDriver", "Huh?  How is that going to help keep me from getting lost."},
        {"shovel", "Just start digging?  That is crazy."},
    };
    record({"MapAPiece9"});  // no piece on the pool to get in the way
    for (const auto& c : cases) {
        arrive("PathBA");
        if (!c.chosen.empty()) choose(c.chosen);
        // Counted after `choose`, so that only the sound of the tap itself makes the difference of
        // one.
        const int beeps = played("ArcadeBeep04.wav");
        tap(512, 242);
        EXPECT_EQ(game.scene(), "PathBA") << c.chosen;
        EXPECT_EQ(text(), c.says) << c.chosen;
        EXPECT_EQ(played("ArcadeBeep04.wav"), beeps + 1) << c.chosen;
    }

    std::vector<std::string> music;
    const engine::Life listening;  // goes before `music` does
    game.engine().events().on(
        "StopMyMusic", [&] { music.push_back("StopMyMusic"); }, listening.token());
    // One touch near each side of the 1024 wide stage: with the map chosen, the way on is not
    // limited to the middle, where the refusals above were tapped.
    for (const double x : {1.0, 1023.0}) {
        arrive("PathBA");
        choose("MapComplete");
        // Puts up a text first, so that the empty text after the tap shows that the crossing
        // cleared it.
        services().text.displayTextFadeOn("Which way?");
        tap(x, 10);
        EXPECT_EQ(game.scene(), "PathBB") << x;
        EXPECT_EQ(text(), "") << x;
        EXPECT_FALSE(services().inventory.isOpen()) << x;
    }
    // One event for each of the two crossings.
    EXPECT_EQ(music.size(), 2u);
    game.advance(600);
    // The briefcase stays hidden through the crossing.
    EXPECT_FALSE(h().isShown(overlay::layout::kClosedCaseImage));
}

TEST_F(ObstaclesTest, TheWayBackFromTheDunesIsTheirPathOnly) {
    record({"MapAPiece9"});
    // Pairs on either side of the path's bounds: x 168 and 603 lead back while 167 and 604 do not,
    // and y 356 leads back while 355 does not. Each miss fails in one direction only, so a shifted
    // bound shows up as a single failing case.
    for (const auto& [x, y, to] :
         std::vector<std::tuple<double, double, std::string>>{{168, 356, "PathB"},
                                                              {167, 400, "PathBA"},
                                                              {603, 599, "PathB"},
                                                              {604, 400, "PathBA"},
                                                              {300, 355, "PathBA"},
                                                              {300, 300, "PathBA"}}) {
        arrive("PathBA");
        const int steps = played(kFootstep);
        tap(x, y);
        EXPECT_EQ(game.scene(), to) << x << ", " << y;
        EXPECT_EQ(played(kFootstep) - steps, to == "PathB" ? 1 : 0) << x << ", " << y;
    }
}

TEST_F(ObstaclesTest, PieceNineDriftsOnThePoolAndLeadsToIt) {
    engine::Random& random = game.engine().random();
    // Two drifts, each drawn as time, x, y: 8000 ms to (700, 330), then 12000 ms to (600, 340).
    // They are queued before arriving because the first drift draws its values on enter.
    for (const int draw : {8000, 700, 330, 12000, 600, 340}) random.force(draw);
    arrive("PathBA");
    engine::Node& piece = node(trail::kPoolPiece);
    EXPECT_EQ(piece.alpha, 1);
    game.advance(7400);  // the first drift began on enter, 600 ms ago
    EXPECT_NEAR(piece.x, 700, 0.5);
    EXPECT_NEAR(piece.y, 330, 0.5);
    game.advance(6000);  // half of the second
    // Halfway from 700 to 600 and from 330 to 340. The margin allows for the frame or so by which
    // the second drift starts late.
    EXPECT_NEAR(piece.x, 650, 1);
    EXPECT_NEAR(piece.y, 335, 0.5);
    tap(piece.x, piece.y);
    EXPECT_EQ(game.scene(), "PathBAPool");
    EXPECT_EQ(played(kFootstep), 1);
}

TEST_F(ObstaclesTest, OncePieceNineIsFoundItNeitherShowsNorDriftsNorLeadsToThePool) {
    record({"MapAPiece9"});
    arrive("PathBA");
    engine::Node& piece = node(trail::kPoolPiece);
    EXPECT_EQ(piece.alpha, 0);
    // Longer than the forced first drift of the test above, so a piece that still drifted unseen
    // would have left its starting place.
    game.advance(13000);
    EXPECT_EQ(piece.x, trail::kPoolPieceX);
    tap(trail::kPoolPieceX, trail::kPoolPieceY);
    EXPECT_EQ(game.scene(), "PathBA");
}

// ---- the pool ----

TEST_F(ObstaclesTest, ThePoolAnswersByTheItemChosen) {
    arrive("PathBAPool");
    EXPECT_EQ(text(), "Looks like a piece of the map.  However, I am not touching that water.");
    tap(500, 100);  // nothing chosen, over the water
    EXPECT_EQ(game.scene(), "PathBAPool");

    choose("screwDriver");
    tap(800, 200);
    EXPECT_EQ(text(), "Hmmm...this is not long enough to reach it.");
    // The way back works with an item still chosen; only the height of the touch differs in kind
    // from the one over the water.
    tap(800, 344);
    EXPECT_EQ(game.scene(), "PathBA");
    EXPECT_EQ(text(), "");
}

TEST_F(ObstaclesTest, TheShovelFishesThePieceOutWhileEveryTouchIsIgnored) {
    arrive("PathBAPool");
    choose("shovel");
    tap(850, 560);  // even on the way back
    EXPECT_EQ(text(), "Good idea - I should be able to reach it with my shovel.");
    EXPECT_FALSE(services().inventory.isOpen());
    engine::Node& shovel = node(trail::kPoolShovelPicture);
    engine::Node& fished = node(trail::kPoolMapPicture);
    // Taken after the tap that starts the fishing, so the four taps that follow must add no
    // footstep although they land on the way back.
    const int steps = played(kFootstep);
    // Taps at 0, 400, 800 and 1200 ms; the loop ends 1600 ms into the fishing, just past the
    // splash.
    for (int touch = 0; touch < 4; ++touch) {
        tap(850, 560);
        game.advance(400);
    }
    EXPECT_EQ(played(kFootstep), steps);
    EXPECT_EQ(game.scene(), "PathBAPool");
    EXPECT_EQ(played("waterSplash.mp3"), 1);  // at 1500 ms
    // Fits a fade of 3000 ms that began at 500 ms: (1600 - 500) / 3000 = 1.1 / 3.
    EXPECT_NEAR(shovel.alpha, 1.1 / 3, 0.02);
    game.advance(4800);  // 6400 ms in
    EXPECT_EQ(shovel.alpha, 1);
    // Fits a fade of 3000 ms that began at 3500 ms: (6400 - 3500) / 3000 = 2.9 / 3. The piece is
    // not yet recorded while it is still fading in.
    EXPECT_NEAR(fished.alpha, 2.9 / 3, 0.02);
    EXPECT_FALSE(recorded("MapAPiece9"));
    // Now 7500 ms in, by which time the piece has been recorded, the item handed over and the
    // scene left without a touch.
    game.advance(1100);
    EXPECT_EQ(game.scene(), "PathBA");
    EXPECT_TRUE(recorded("MapAPiece9"));
    EXPECT_TRUE(services().inventory.checkForObject("PuzzleAs"));
    EXPECT_EQ(text(), "");
    game.advance(600);
    EXPECT_EQ(node(trail::kPoolPiece).alpha, 0);
}

// ---- the walk into the dunes ----

TEST_F(ObstaclesTest, WilliamWalksOffAndTheMarkedPlaceFollowsAfterFiveSeconds) {
    // Entered without the wait of `arrive`, so that the times below count from the entry itself.
    game.gotoScene("PathBB");
    auto& walker = static_cast<engine::Sprite&>(node(trail::walkingFrame(0)));
    EXPECT_EQ(walker.frameCount(), trail::kWalkingFrames);
    EXPECT_EQ(walker.displayFramesPerImage(), 3);
    EXPECT_TRUE(walker.isRunning());
    // Half the climb is done after 4500 ms, so the walker is still on his way when the scene
    // changes at about 5000 ms.
    game.advance(4500);
    EXPECT_NEAR(walker.y, trail::kWalkerStartY - (trail::kWalkerStartY - trail::kWalkerEndY) / 2,
                1);
    tap(512, 300);  // nothing to touch
    EXPECT_EQ(game.scene(), "PathBB");
    // 4980 ms in, then 5020 ms after the next step: the two checks close in on the change from
    // both sides.
    game.advance(480);
    EXPECT_EQ(game.scene(), "PathBB");
    game.advance(40);
    EXPECT_EQ(game.scene(), "PathBC");
    EXPECT_EQ(played(kFootstep), 1);
}

// ---- the shed ----

class ShedTest : public ObstaclesTest {
  public:
    // Runs anew for each test, before its body, so the door is whole and no blow has been counted.
    // A test that needs the broken door must record the shovel and arrive again.
    ShedTest() { arrive("PathEB"); }
    engine::Node& door() { return node(trail::kShedPicture); }
    void blow() { tap(500, 380); }  // in the door, above the path back
    // The door's largest scale over the next `ms`; it is back at 1 after them.
    double joltOver(double ms) {
        double most = 0;
        // Goes frame by frame, about nine frames for 150 ms, because a single long advance would
        // show only the settled door and miss the peak.
        for (double t = 0; t < ms; t += 1000.0 / 60) {
            game.advance(1000.0 / 60);
            most = std::max(most, door().xScale);
        }
        EXPECT_EQ(door().xScale, 1);
        return most;
    }
};

TEST_F(ShedTest, OnlyBlowsOnTheDoorCountAndTheFifthBreaksIt) {
    // As many misses as it takes blows to break the door, so misses that counted would show up in
    // the sounds or in the blows below.
    for (int miss = 0; miss < 5; ++miss) tap(300, 200);
    tap(430, 300);
    tap(620, 300);
    EXPECT_EQ(played("DoorHitA.wav") + played("DoorHitB.wav"), 0);

    // The peak grows with each blow, which also shows that the count carries over from one blow to
    // the next.
    const double jolts[] = {1.02, 1.05, 1.07, 1.1};
    for (int n = 1; n <= 4; ++n) {
        blow();
        EXPECT_EQ(game.scene(), "PathEB") << n;
        EXPECT_NEAR(joltOver(150), jolts[n - 1], 1e-9) << n;
    }
    EXPECT_EQ(played("DoorHitA.wav"), 2);
    EXPECT_EQ(played("DoorHitB.wav"), 2);
    blow();
    EXPECT_EQ(played("DoorHitBrokeOpen.wav"), 1);
    blow();  // the sixth, while it breaks
    // Stops 50 ms short of the moment the shovel is recorded; the 60 ms further down step past it.
    game.advance(1900);
    EXPECT_EQ(played("DoorHitBrokeOpen.wav"), 1);
    EXPECT_EQ(played("DoorHitA.wav") + played("DoorHitB.wav"), 4);
    EXPECT_FALSE(recorded("shovel"));
    game.advance(60);  // the shovel's fade-in completes 1950 ms after the fifth blow
    EXPECT_TRUE(recorded("shovel"));
    EXPECT_TRUE(services().inventory.checkForObject("shovel"));
    EXPECT_EQ(text(), "Yeah...I broke a door and found a shovel!");
    EXPECT_EQ(node(trail::kShedBrokenPicture).alpha, 1);
    engine::Node& shovel = node(trail::kBigShovel);
    EXPECT_EQ(shovel.xScale, 1);
    // The big picture shrinks to a tenth and fades away only after the shovel is already in the
    // briefcase.
    game.advance(1750);
    EXPECT_EQ(shovel.alpha, 0);
    EXPECT_NEAR(shovel.xScale, 0.1, 1e-9);
}

TEST_F(ShedTest, ABlowWhileTheDoorStillShakesIsNotUndoneByTheLastOne) {
    blow();
    // Well within the shake of the first blow. The second must then reach its own peak of 1.05,
    // not the first one's 1.02, and still settle at 1.
    game.advance(30);
    blow();
    EXPECT_NEAR(joltOver(150), 1.05, 1e-9);
}

TEST_F(ShedTest, TheWayBackAndTheBrokenDoorOnTheNextVisit) {
    tap(300, 500);
    EXPECT_EQ(game.scene(), "PathEA");
    EXPECT_EQ(played(kFootstep), 1);

    record({"shovel"});
    arrive("PathEB");
    EXPECT_EQ(node(trail::kShedBrokenPicture).alpha, 1);
    EXPECT_EQ(door().alpha, 0);
    blow();
    EXPECT_EQ(game.scene(), "PathEB");
    EXPECT_EQ(text(), "I already found all there is to find in that shed.");
    EXPECT_EQ(played("DoorHitA.wav"), 0);
    tap(300, 500);
    EXPECT_EQ(game.scene(), "PathEA");
    EXPECT_EQ(text(), "");
}

// ---- the gate ----

TEST_F(ObstaclesTest, TheShutGateOpensOnlyThePuzzleAndTheWayBack) {
    const struct {
        double x, y;
        std::string to, says;
    } cases[] = {
        {500, 480, "PathF", ""},
        {500, 400, "PathFWheelPuzzle", ""},
        {460, 400, "PathF", "Gate is locked tight...there is a pedestal that might do something."},
        {500, 472, "PathFWheelPuzzle", ""},
        {500, 473, "PathF", ""},
        {700, 200, "PathF", "Gate is locked tight...there is a pedestal that might do something."},
        {500, 494, "PathE", ""},
    };
    for (const auto& c : cases) {
        arrive("PathF");
        services().text.displayTextFadeOn("Hello?");
        tap(c.x, c.y);
        EXPECT_EQ(game.scene(), c.to) << c.x << ", " << c.y;
        EXPECT_EQ(text(), c.says) << c.x << ", " << c.y;  // every touch clears the text first
    }
}

TEST_F(ObstaclesTest, TheGateFadesOpenOnceAfterThePuzzleIsSolved) {
    record({"openGateF"});
    game.gotoScene("PathF");
    // Recorded on entry, before the fade has begun, so that leaving halfway through still counts
    // as having seen the gate open.
    EXPECT_TRUE(recorded("gateFOpen"));
    engine::Node& open = node(trail::kOpenGatePicture);
    engine::Node& shut = node(trail::kGatePicture);
    game.advance(100);
    EXPECT_EQ(open.alpha, 0);
    game.advance(1500);
    // Both pictures are at one half 1600 ms after entry: the shut gate fades out as the open one
    // fades in.
    EXPECT_NEAR(open.alpha, 0.5, 0.01);
    EXPECT_NEAR(shut.alpha, 0.5, 0.01);
    // Through the gate while it opens; the pedestal is behind it now.
    tap(500, 400);
    EXPECT_EQ(game.scene(), "PathG");

    // Only 600 ms pass here, less than the first opening needed to get halfway, so full alpha
    // shows that the fade is not played again.
    arrive("PathF");
    EXPECT_EQ(node(trail::kOpenGatePicture).alpha, 1);
    EXPECT_EQ(node(trail::kGatePicture).alpha, 0);
    // The open gate leads on from x 356 but not from 355, and no longer at y 471. Touches
    // elsewhere stay silent, since the sentence about the lock is gone, and the way back is as
    // before.
    const struct {
        double x, y;
        std::string to;
    } cases[] = {{356, 118, "PathG"}, {355, 300, "PathF"}, {500, 471, "PathF"},
                 {500, 480, "PathF"}, {900, 200, "PathF"}, {900, 494, "PathE"}};
    for (const auto& c : cases) {
        arrive("PathF");
        tap(c.x, c.y);
        EXPECT_EQ(game.scene(), c.to) << c.x << ", " << c.y;
        EXPECT_EQ(text(), "") << c.x << ", " << c.y;
    }
}

}  // namespace
