// The hand cursor and the reveal ask the scene on screen whether a touch beginning at a point
// would act, without acting. The rooms with rules of their own answer as their touches behave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"

namespace {

struct Case {
    const char* scene;
    std::vector<std::string> recorded;
    double waitMs;  // after entering
    double x, y;
    bool takes;
};

TEST(HitShapes, ARoomWithARuleOfItsOwnTakesATouchWhereThatRuleWouldAct) {
    const Case cases[] = {
        // The wind room's ways stay shut while the piece is in the air.
        {"PathG", {}, 100, 300, 200, false},
        {"PathG", {}, 6000, 300, 200, true},
        {"PathG", {"MapAPiece5"}, 100, 300, 200, true},
        // A choice room's plaques act besides its regions; elsewhere nothing does.
        {"PitB", {}, 100, 238, 430, true},
        {"PitB", {}, 100, 150, 100, false},
        // The doors room: the key and the doors.
        {"PitAB", {}, 100, 520, 300, true},
        {"PitAB", {}, 100, 50, 50, false},
        // The shed's door takes blows until the shovel is found.
        {"PathEB", {}, 100, 500, 300, true},
        {"PathEB", {}, 100, 900, 100, false},
        // A fork takes a touch anywhere.
        {"MazeAC", {}, 100, 10, 10, true},
    };
    for (const Case& c : cases) {
        shell::testing::GameHarness game({.boot = false});
        for (const std::string& variable : c.recorded) game.services().store.addVariable(variable);
        game.gotoScene(c.scene);
        game.advance(c.waitMs);
        EXPECT_EQ(game.engine().takerAt({c.x, c.y}) != nullptr, c.takes)
            << c.scene << " after " << c.waitMs << " ms at " << c.x << ", " << c.y;
    }
}

}  // namespace
