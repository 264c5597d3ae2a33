#pragma once
// The whole game headless, with stand-ins for the scenes of the trail still to come (the gate,
// the dunes, the shed, the jigsaw), so that every way out of the built rooms can be walked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/testing/game_harness.hpp"

namespace trail_test {

class TrailTest : public ::testing::Test {
  public:
    shell::testing::GameHarness game;

    TrailTest() {
        for (const char* scene : {"PathF", "PathBA", "PathEB", "MapForPit"}) game.standIn(scene);
    }

    shell::Services& services() { return game.services(); }
    store::Store& store() { return services().store; }
    std::string text() { return services().text.currentText(); }

    // Straight into `scene`, as after its cross-fade.
    void enter(const std::string& scene) {
        game.gotoScene(scene);
        game.advance(20);
    }
    void record(const std::vector<std::string>& variables) {
        for (const std::string& variable : variables) store().addVariable(variable);
    }
    void forget() { store().resetVariables(); }
    int played(const std::string& file) {
        int n = 0;
        for (const std::string& played : game.harness().audio().effectsPlayed())
            n += played == file;
        return n;
    }
    void tapOn(const std::string& name) {
        engine::Node& node = game.node(name);
        game.tap(node.x, node.y);
    }
};

}  // namespace trail_test
