// The rooms with a touch rule of their own show the cursor's hand and the reveal's outlines
// where that rule acts, and nowhere else: the doors and their plaques, the plaques of the places
// of choice, a fork and the dead end anywhere, the shed's door until it gives way, the pool
// anywhere with the shovel chosen, and the wind's room shut while its piece is in the air.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "overlay/layout.hpp"
#include "program/testing/game_harness.hpp"

namespace {

using shell::testing::GameHarness;

void chooseTheShovel(GameHarness& game) {
    game.services().inventory.addObject("shovel");
    game.advance(1000);
    const engine::Vec2 box = overlay::layout::boxAt(1);
    game.tap(box.x + 30, box.y + 30);
}

TEST(Reveal, ShowsWhereARoomsOwnRuleActs) {
    const struct Case {
        const char* what;
        const char* scene;
        std::function<void(GameHarness&)> setUp;
        engine::Vec2 at;
        bool takes;
    } cases[] = {
        {"a door's planks", "PitAB", nullptr, {160, 420}, true},
        {"the floor between the doors", "PitAB", nullptr, {512, 550}, false},
        {"the ladders' left plaque", "PitB", nullptr, {238, 430}, true},
        {"beside the ladders' plaque", "PitB", nullptr, {100, 100}, false},
        {"a fork, anywhere", "MazeAC", nullptr, {60, 60}, true},
        {"the dead end, anywhere", "MazeDead", nullptr, {60, 60}, true},
        {"the shed's door", "PathEB", nullptr, {525, 300}, true},
        {"beside the shed's door", "PathEB", nullptr, {300, 200}, false},
        {"the pool, nothing chosen", "PathBAPool", nullptr, {512, 100}, false},
        {"the pool, the shovel chosen", "PathBAPool", chooseTheShovel, {512, 100}, true},
        {"PathG's way on, the piece in the air",
         "PathG",
         [](GameHarness& g) { g.advance(1000); },
         {316, 200},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game({.boot = false});
        game.gotoScene(c.scene);
        if (c.setUp) c.setUp(game);
        game.advance(100);
        EXPECT_EQ(game.engine().takerAt(c.at) != nullptr, c.takes);
        bool outlined = false;
        for (const engine::Quad& quad : game.engine().touchOutlines()) {
            const engine::Vec2 a = quad.corners[0], b = quad.corners[2];
            outlined |= c.at.x >= a.x && c.at.x <= b.x && c.at.y >= a.y && c.at.y <= b.y;
        }
        EXPECT_EQ(outlined, c.takes);
    }
}

}  // namespace
