// The maze's walk rooms, forks and dead end, played as a player would.

#include "fixture.hpp"
#include "maze/names.hpp"
#include "overlay/layout.hpp"

namespace {

using maze_test::MazeTest;

// Each test builds a room with enter(), which also marks the sounds, then taps the stage and reads
// back the scene, the words, the footsteps since the mark and the variables file. One game lasts
// for a whole test, so whatever one case records stays for the next unless the test resets it.
class MazeRooms : public MazeTest {
  protected:
    std::string footstep() { return fileOf(game.services().sounds.footStepASFX); }
};

// The cases sit on either side of each edge: x 206 and 567 stay while 207 and 566 walk, and y 329
// walks while 330 stays. At y 0 a touch still walks, so the top of the stage belongs to the way
// on.
TEST_F(MazeRooms, TheWayOnIsStrictlyInsideItsRegion) {
    const struct {
        double x, y;
        bool walks;
    } cases[] = {{206, 100, false}, {567, 100, false}, {400, 330, false},
                 {207, 0, true},    {566, 329, true},  {700, 100, false}};
    for (const char* room : {"MazeB", "MazeC", "MazeD"}) {
        for (const auto& c : cases) {
            // The room is built anew for each touch, because a walk leaves it and the footsteps
            // must count from zero.
            enter(room);
            game.tap(c.x, c.y);
            SCOPED_TRACE(std::string(room) + " at " + std::to_string(c.x) + ", " +
                         std::to_string(c.y));
            EXPECT_EQ(scene() != room, c.walks);
            EXPECT_EQ(played(footstep()), c.walks ? 1 : 0);
        }
    }
}

TEST_F(MazeRooms, TheDetourSaysHowThePlayerCameAndTakesTheWordsAwayOnLeaving) {
    enter("MazeX");
    EXPECT_EQ(text(), "You guessed poorly.");
    game.tap(900, 550);
    EXPECT_EQ(scene(), "MazeXB");
    EXPECT_EQ(text(), "");
}

// A draw up to 70 is a poor guess and 71 or more leads to MazeB. The first poor guess records
// MazeX and then the fork's own variable, so MazeBC drawing 70 leaves MazeX, MazeB. With MazeX
// already recorded, the same draw at any fork but MazeAC ends in MazeDead and records nothing.
TEST_F(MazeRooms, AForkDrawsTheGuessAndTheMazeGrowsHarsherOnceLost) {
    const struct {
        const char* fork;
        std::vector<std::string> before;
        int draw;
        const char* to;
        std::vector<std::string> after;
    } cases[] = {
        {"MazeAC", {}, 71, "MazeB", {}},
        {"MazeAC", {}, 70, "MazeX", {"MazeX", "MazeA"}},
        // A second poor guess at the first fork is never fatal, and records nothing twice.
        {"MazeAC", {"MazeX", "MazeA"}, 0, "MazeX", {"MazeX", "MazeA"}},
        {"MazeBC", {}, 70, "MazeX", {"MazeX", "MazeB"}},
        {"MazeBC", {"MazeX", "MazeA"}, 70, "MazeDead", {"MazeX", "MazeA"}},
        {"MazeBC", {"MazeX", "MazeA"}, 100, "MazeB", {"MazeX", "MazeA"}},
        {"MazeCC", {}, 12, "MazeX", {"MazeX", "MazeC"}},
        {"MazeCC", {"MazeX", "MazeB"}, 70, "MazeDead", {"MazeX", "MazeB"}},
        {"MazeCC", {"MazeX"}, 71, "MazeB", {"MazeX"}},
        {"MazeXC", {"MazeX"}, 70, "MazeDead", {"MazeX"}},
        {"MazeXC", {"MazeX"}, 71, "MazeB", {"MazeX"}},
    };
    for (const auto& c : cases) {
        game.services().store.resetVariables();
        for (const std::string& variable : c.before) record(variable);
        enter(c.fork);
        SCOPED_TRACE(std::string(c.fork) + " drawing " + std::to_string(c.draw));
        const std::string question = text();  // gone before the next scene is built
        EXPECT_NE(question, "");
        forceDraw(c.draw);
        game.tap(100, 500);
        EXPECT_EQ(scene(), c.to);
        // Compares the lines in order, so a variable written twice or in another order fails too.
        EXPECT_EQ(variables(), c.after);
        EXPECT_EQ(played(footstep()), 1);
        EXPECT_NE(text(), question);
        // Lets the cross-fade end before the next case builds its fork.
        game.advance(600);
    }
}

TEST_F(MazeRooms, TheDeadEndTellsHowToGoOnAndRestartsWithEverythingRecorded) {
    record("MazeX");
    record("MazeC");
    enter(maze::kDeadEnd);
    EXPECT_EQ(text(), "Ohhh...I'm so lost...need water soon....");
    // This reference is used only until the second touch, which leaves the scene.
    engine::Node& dying = game.node("Maze/WilliamDeadB.jpg");
    EXPECT_EQ(dying.alpha, 0);

    game.tap(512, 300);
    EXPECT_EQ(scene(), maze::kDeadEnd);
    EXPECT_EQ(text(), "(You have died - again.  Please touch anywhere to restart)");
    game.advance(100);  // the picture has only begun to darken: it takes the touch already
    EXPECT_GT(dying.alpha, 0);
    EXPECT_LT(dying.alpha, 0.1);
    game.tap(512, 300);
    EXPECT_EQ(scene(), maze::kMazeA);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(variables(), (std::vector<std::string>{"MazeX", "MazeC"}));
}

TEST_F(MazeRooms, TheRoomsCloseTheBriefcaseAsTheyComeInAndOnEveryTouch) {
    overlay::Inventory& inventory = game.services().inventory;
    // A failed ASSERT in here returns from the lambda only, and the test goes on after the call.
    const auto open = [&] {
        game.services().store.saveInventory({"shovel"});
        inventory.displayInventory();
        engine::Node* closed = game.harness().find(overlay::layout::kClosedCaseImage);
        ASSERT_NE(closed, nullptr);
        game.tap(closed->x, closed->y);
        game.advance(1000);
        ASSERT_TRUE(inventory.isOpen());
    };
    // A walk room, a fork and the dead end, each entered with the briefcase open from MazeA.
    for (const char* room : {"MazeB", "MazeAC", "MazeDead"}) {
        enter("MazeA");
        open();
        enter(room);
        EXPECT_FALSE(inventory.isOpen()) << room;
    }
    enter("MazeB");
    open();
    game.tap(800, 100);  // outside the way on: the room stays, the briefcase shuts
    EXPECT_EQ(scene(), "MazeB");
    EXPECT_FALSE(inventory.isOpen());
}

}  // namespace
