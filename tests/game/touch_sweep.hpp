#pragma once
// An impatient player's sweep: a control that takes touches while its screen is still coming in
// is touched at every 50 ms of that entrance, and what follows is held against a touch that
// waited for the entrance to end. An older tween that takes a property back after the touch
// shows either as another resting state (a menu that slides back in) or as a property that turns
// more often than after the late touch (an icon that pops up before it shrinks).

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"
#include "rooms/region.hpp"

namespace game_test {

using shell::testing::GameHarness;

// One interactive moment: how its entrance begins, how long it runs, what is touched.
struct Moment {
    const char* name;  // a test name: letters and digits
    std::function<void(GameHarness&)> setUp;
    double entranceMs;
    // The control, touched at its centre; null where it is not on the stage.
    std::function<engine::Node*(GameHarness&)> control;
    double settleMs;  // after the late touch, everything its touch started has ended
    // Objects on a clock of their own (a flicker, a wander), which the sweep leaves out.
    std::vector<std::string> onItsOwn = {};
    // Where a room's picture is touched (a plaque, a way): there instead of at its centre.
    std::optional<engine::Vec2> at = {};
};

// Names the moment where a check fails.
inline void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// x, y, alpha, rotation, x scale and y scale of one object.
using Pose = std::array<double, 6>;

// What one touch led to: every object's course, frame by frame from the touch, for those on the
// stage when it came, and every object's pose at the end.
struct Outcome {
    bool touched = false;
    std::map<std::string, std::vector<Pose>> courses;
    std::vector<std::pair<std::string, Pose>> rest;
    std::string scene;
};

// Plays the moment in a game of its own, touching `touchAt` ms into the entrance (if the control
// takes touches then), until `endAt` ms.
Outcome play(const Moment& moment, double touchAt, double endAt);

// The late touch's outcome must be reached from an early one: the same resting state, and no
// pose value turning more often from the frame on which the late touch first moves it.
void expectSameOutcome(const Outcome& early, const Outcome& late);

// Each chapter's table instantiates the one sweep: touched at every 50 ms of the entrance, each
// touch that the control takes settles as the late touch does.
class EarlyTouch : public ::testing::TestWithParam<Moment> {};

// ---- what the tables are made of ----

// The object of that name on the scene on screen, or null.
std::function<engine::Node*(GameHarness&)> sceneObject(const char* name);
// Of two pictures that share a handler (the second drawn above the first), the one a touch
// reaches: the second once it shows.
std::function<engine::Node*(GameHarness&)> upperShown(const char* lower, const char* upper);
// The middle of a region, where a room's picture is touched in it.
constexpr engine::Vec2 middleOf(const rooms::Region& region) {
    return {(region.leftOnStage() + region.rightOnStage(engine::kStageWidth)) / 2,
            (region.topOnStage() + region.bottomOnStage(engine::kStageHeight)) / 2};
}
// Hands `item` over to the briefcase, as a scene does, and chooses it in its slot.
void choose(GameHarness& game, const std::string& item);

}  // namespace game_test
