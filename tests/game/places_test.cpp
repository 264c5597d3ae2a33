// Every place a touch may be taken in has a name, and the scene on screen declared it: the keyboard
// focus and the voice give each place by it. Each scene is visited as it comes in and once its
// buttons have shown; the briefcase's places name what they hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"

namespace {

// The names of the places on the stage now, each checked against what the scene on screen
// declared (a fault throws).
std::vector<std::string> checkedPlaces(shell::testing::GameHarness& game) {
    std::vector<std::string> names;
    for (const engine::Place& place : game.engine().placeFocus().places()) {
        game.game().checkPlace(place);
        names.push_back(place.name);
    }
    return names;
}

TEST(Places, EveryPlaceOfEverySceneIsNamedAndDeclared) {
    std::vector<std::string> scenes;
    {
        shell::testing::GameHarness game({.boot = false});
        for (const shell::SceneInfo& info : game.registry().scenes()) scenes.push_back(info.name);
    }
    int named = 0;
    for (const std::string& scene : scenes) {
        shell::testing::GameHarness game({.boot = false});
        game.gotoScene(scene);
        try {
            named += static_cast<int>(checkedPlaces(game).size());
            game.advance(3500);  // the menus' buttons fade in; a scene may go on meanwhile
            named += static_cast<int>(checkedPlaces(game).size());
        } catch (const shell::DeclarationFault& fault) {
            ADD_FAILURE() << scene << ": " << fault.what();
        }
    }
    EXPECT_GT(named, static_cast<int>(scenes.size()));
}

TEST(Places, TheBriefcaseNamesItselfItsArrowsAndWhatItsSlotsHold) {
    shell::testing::GameHarness game({.boot = false});
    game.gotoScene("PathB");
    game.services().inventory.addObject("shovel");  // it opens to show it
    game.advance(1000);
    const std::vector<std::string> open = checkedPlaces(game);
    for (const char* name : {"the shovel", "an empty slot", "the open briefcase"}) {
        EXPECT_NE(std::find(open.begin(), open.end(), name), open.end()) << name;
    }
    // Escape closes it as a touch on it would; the keys then find it in the bottom row, left of
    // the way back, and Enter opens it again.
    const shell::ScriptResult result = game.run(
        "key escape\nwait 1000\nkey shift+tab\nexpect focus the way back\nkey shift+tab\n"
        "expect focus the briefcase\nkey enter\nwait 500");
    EXPECT_TRUE(result.passed) << result.line << ": " << result.message;
    EXPECT_TRUE(game.services().inventory.isOpen());
}

}  // namespace
