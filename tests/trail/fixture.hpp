#pragma once
// The whole game headless, with bare stand-ins for the trail's scenes this build does not have,
// and the player's hand: items chosen in the briefcase, touches, drags.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "overlay/layout.hpp"
#include "shell/testing/game_harness.hpp"

namespace trail_test {

class TrailTest : public ::testing::Test {
  public:
    shell::testing::GameHarness game;

    TrailTest() {
        for (const char* scene : {"PathA", "PathB", "PathE", "PathEA", "PathG"}) {
            game.standIn(scene);
        }
    }

    shell::Services& services() { return game.services(); }
    engine::testing::Harness& h() { return game.harness(); }
    std::string text() { return services().text.currentText(); }
    void record(std::initializer_list<std::string> variables) {
        for (const std::string& variable : variables) services().store.addVariable(variable);
    }
    bool recorded(const std::string& variable) { return services().store.findVariable(variable); }

    // Goes to the scene and waits out the cross-fade.
    void enter(const std::string& scene) {
        game.gotoScene(scene);
        game.advance(600);
    }

    // Hands the item over, as a scene does (the briefcase opens), then chooses it in its slot.
    void choose(const std::string& item) {
        overlay::Inventory& inventory = services().inventory;
        inventory.addObject(item);
        game.advance(1000);
        if (!inventory.isOpen()) {
            inventory.showInventory();  // the crossing hides it
            engine::Node* closed = h().find(overlay::layout::kClosedCaseImage);
            ASSERT_NE(closed, nullptr);
            game.tap(closed->x, closed->y);
            game.advance(1000);
        }
        const std::vector<std::string>& items = inventory.items();
        const auto slot = std::find(items.begin(), items.end(), item) - items.begin() + 1;
        ASSERT_LE(slot, overlay::layout::kSlots);
        const engine::Vec2 box = overlay::layout::boxAt(static_cast<int>(slot));
        game.tap(box.x + 40, box.y + 40);
    }

    // Began at `from`, one move a display frame along the way, ended at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, double ms = 300) { h().drag({from, to}, ms); }

    int played(const std::string& file) {
        const std::vector<std::string>& effects = h().audio().effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), file));
    }
};

}  // namespace trail_test
