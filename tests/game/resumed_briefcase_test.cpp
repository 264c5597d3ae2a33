// The briefcase of a resumed visit: Continue and --scene show it as the scene's every normal
// entry does, hidden where the story hides it; and what each scene declares about it holds in a
// whole game played through.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "overlay/layout.hpp"
#include "pit/doors_room.hpp"
#include "program/testing/game_harness.hpp"
#include "shell/session/script.hpp"

namespace game_test {
// Named rather than anonymous: the folder's tests compile as one unit.
namespace resumed_briefcase {

using shell::testing::GameHarness;
namespace layout = overlay::layout;

// Either briefcase picture on the stage with some alpha.
bool briefcaseShows(GameHarness& game) {
    for (const char* name : {layout::kClosedCaseImage, layout::kOpenCaseImage}) {
        for (const engine::Node* node : game.harness().findAll(name)) {
            if (node->alpha > 0) return true;
        }
    }
    return false;
}

std::string joined(const std::set<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += " " + name;
    return all;
}

std::vector<std::string> scenesEnteredWithTheBriefcaseHidden(GameHarness& game) {
    std::vector<std::string> names;
    for (const shell::SceneInfo& info : game.registry().scenes()) {
        if (info.briefcaseHidden) names.push_back(info.name);
    }
    return names;
}

TEST(ResumedBriefcase, ContinueHidesItWhereverTheStoryEntersWithItHidden) {
    GameHarness game;
    const std::vector<std::string> scenes = scenesEnteredWithTheBriefcaseHidden(game);
    // The crossing, the jigsaw and the pattern tests among them, and many more.
    for (const char* named : {"PathBB", "PathBC", "PathBCDig", "MapForPit", "MazePatternPuzzle",
                              "MazePatternPuzzleB", "PitB", "mazeConversation13"}) {
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), named), scenes.end()) << named;
    }
    game.services().store.saveInventory({"shovel", "MapComplete"});
    int resumed = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        game.services().store.saveCurrentLocation(scene);
        // The store keeps no resume point in a scene that is only passed through.
        if (game.services().store.getCurrentLocation() != scene) continue;
        ++resumed;
        game.gotoScene("StartMenu");
        game.advance(3000);
        const engine::Node& resume = game.node("Images/Continue.png");
        game.tap(resume.x, resume.y);
        // Past the cross-fade, before any cut-scene is over.
        game.advance(600);
        ASSERT_EQ(game.scene(), scene);
        EXPECT_FALSE(briefcaseShows(game));
        EXPECT_FALSE(game.services().inventory.isOpen());
    }
    EXPECT_GT(resumed, 100);
    // Where the story leaves it shown, Continue shows it closed.
    game.services().store.saveCurrentLocation("PathB");
    game.gotoScene("StartMenu");
    game.advance(3000);
    const engine::Node& resume = game.node("Images/Continue.png");
    game.tap(resume.x, resume.y);
    game.advance(600);
    EXPECT_TRUE(briefcaseShows(game));
}

TEST(ResumedBriefcase, StartingOnASceneLoadsTheSavedInventoryFirst) {
    const struct {
        const char* scene;
        bool shows;
    } cases[] = {{pit::kDoorsRoom, true}, {"PathBB", false}, {"PitE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness game{{.boot = false}};
        game.services().store.saveInventory({"MapComplete", pit::kKeyItem});
        game.boot(c.scene);
        game.advance(100);
        EXPECT_TRUE(game.services().inventory.checkForObject(pit::kKeyItem));
        EXPECT_EQ(briefcaseShows(game), c.shows);
    }
    // The key saved as held no longer hangs on its nail.
    GameHarness game{{.boot = false}};
    game.services().store.saveInventory({pit::kKeyItem});
    game.boot(pit::kDoorsRoom);
    game.advance(100);
    EXPECT_EQ(game.node(pit::kKeyGonePicture).alpha, 1);
}

// Every visit of a whole game, from New Game to the end of the maze: a scene that declares the
// briefcase hidden is entered with it hidden, and a scene that keeps it hidden for its whole
// visit while items are held declares so.
TEST(ResumedBriefcase, WhatEachSceneDeclaresHoldsInAWholeGame) {
    GameHarness game;
    struct Visit {
        std::string scene;
        std::size_t items = 0;
        bool declared = false;
        bool settled = false;  // its cross-fade is over and its entry was looked at
        bool shown = false;
    } visit;
    std::set<std::string> shownThoughDeclared, hiddenButUndeclared;
    const auto finish = [&] {
        if (visit.items > 0 && !visit.shown && !visit.declared)
            hiddenButUndeclared.insert(visit.scene);
    };
    const auto frame = [&] {
        const std::string scene = game.scene();
        const std::size_t items = game.services().inventory.items().size();
        if (scene != visit.scene) {
            finish();
            const shell::SceneInfo* info = game.registry().find(scene);
            visit = {scene, items, info != nullptr && info->briefcaseHidden};
        }
        const bool shows = briefcaseShows(game);
        visit.shown = visit.shown || shows;
        if (!visit.settled && !game.engine().director().inTransition()) {
            visit.settled = true;
            // An item the scene hands over opens the briefcase: that is its own doing.
            if (visit.declared && shows && items > 0 && items == visit.items)
                shownThoughDeclared.insert(scene);
        }
    };
    shell::ScriptRunner runner({.engine = game.engine(),
                                .services = game.services(),
                                .effectsPlayed = game.harness().audio().effectsPlayed(),
                                .afterFrame = frame,
                                .folder = QUARN_SCRIPTS});
    std::istringstream script("include game.script\n");
    const shell::ScriptResult result = runner.run(script);
    // The harness draws nothing, so the script's shots cannot be written; every step before
    // that end must have passed.
    const bool onlyShotsUnwritten =
        !result.passed && result.message == "not every screenshot could be written";
    ASSERT_TRUE(result.passed || onlyShotsUnwritten) << result.line << ": " << result.message;
    finish();
    EXPECT_TRUE(shownThoughDeclared.empty()) << "shown on entry:" << joined(shownThoughDeclared);
    EXPECT_TRUE(hiddenButUndeclared.empty())
        << "hidden, undeclared:" << joined(hiddenButUndeclared);
}

}  // namespace resumed_briefcase
}  // namespace game_test
