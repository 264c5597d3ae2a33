#pragma once
// The whole game headless on the trail, and the player's hand: items chosen in the briefcase,
// touches, drags.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "overlay/layout.hpp"
#include "program/testing/game_harness.hpp"

namespace trail_test {

class TrailTest : public ::testing::Test {
  public:
    shell::testing::GameHarness game;

    shell::Services& services() { return game.services(); }
    store::Store& store() { return services().store; }
    engine::testing::Harness& h() { return game.harness(); }
    std::string text() { return services().text.currentText(); }

    // Straight into `scene`, as after its cross-fade.
    void enter(const std::string& scene) {
        game.gotoScene(scene);
        game.advance(20);
    }
    // Goes to the scene and waits out a cross-fade's time.
    void arrive(const std::string& scene) {
        game.gotoScene(scene);
        game.advance(600);
    }
    void record(const std::vector<std::string>& variables) {
        for (const std::string& variable : variables) store().addVariable(variable);
    }
    bool recorded(const std::string& variable) { return store().findVariable(variable); }
    void forget() { store().resetVariables(); }
    int played(const std::string& file) {
        const std::vector<std::string>& effects = h().audio().effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), file));
    }
    void tapOn(const std::string& name) {
        engine::Node& node = game.node(name);
        game.tap(node.x, node.y);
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
};

}  // namespace trail_test
