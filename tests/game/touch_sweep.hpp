#pragma once
// An impatient player's sweep: a control that takes touches while its screen is still coming in
// is touched at every 50 ms of that entrance, and what follows is held against a touch that
// waited for the entrance to end. An older tween that takes a property back after the touch
// shows either as another resting state (a menu that slides back in) or as a property that turns
// more often than after the late touch (an icon that pops up before it shrinks).

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "shell/testing/game_harness.hpp"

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
    // Objects on a clock of their own (a flicker), which the sweep leaves out.
    std::vector<std::string> onItsOwn = {};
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

}  // namespace game_test
