#pragma once
// The whole game on a pit scene, played as a player would: taps, the text shown, the sounds
// and the music, and the key picked out of the briefcase.

#include <gtest/gtest.h>

#include <string>

#include "overlay/layout.hpp"
#include "pit/doors_room.hpp"
#include "pit/regions.hpp"
#include "program/testing/game_harness.hpp"

namespace pit::testing {

class PitTest : public ::testing::Test {
  protected:
    // Goes to `scene` as --scene does and lets it settle.
    void enter(const std::string& scene) {
        game.gotoScene(scene);
        game.advance(1500);
    }
    void tap(double x, double y) { game.tap(x, y); }
    void tapIn(const Region& region) {
        tap((region.leftOnStage() + region.rightOnStage(1024)) / 2,
            (region.topOnStage() + region.bottomOnStage(600)) / 2);
    }
    std::string text() { return game.services().text.currentText(); }
    int played(const std::string& file) {
        int n = 0;
        for (const std::string& effect : game.harness().audio().effectsPlayed())
            n += effect == file;
        return n;
    }
    int footsteps() { return played("FootstepGraveA.wav"); }
    std::string song() { return game.services().music.audibleSong(); }
    bool inTransition() { return game.engine().director().inTransition(); }
    bool holdsKey() { return game.services().inventory.checkForObject(kKeyItem); }
    double alpha(const std::string& name) { return game.node(name).alpha; }

    // In the doors' room: takes the key from its nail, which opens the briefcase, and picks
    // it from the first box.
    void takeAndSelectTheKey() {
        tapIn(kKey);
        game.advance(1000);
        const engine::Vec2 box = overlay::layout::boxAt(1);
        tap(box.x + 30, box.y + 30);
        ASSERT_EQ(game.services().inventory.getSelectedItem(), kKeyItem);
    }

    shell::testing::GameHarness game{{.boot = false}};
};

}  // namespace pit::testing
