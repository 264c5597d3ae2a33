#pragma once
// The wheel puzzle on the pedestal before the gate: two number wheels, one inside the other, and
// a spin button. A spin turns them by random amounts in opposite directions; once the dial is
// unscrewed the inner wheel follows the outer one, and a spin started with the numbers lined up
// by hand opens the gate.

#include <string>

#include "engine/display.hpp"
#include "engine/key_drag.hpp"
#include "shell/scene/game_scene.hpp"

namespace trail {

inline constexpr const char* kWheelPuzzle = "PathFWheelPuzzle";

// What the keyboard focus and the voice call the puzzle's places.
inline constexpr const char* kSpinButtonPlace = "the spin button";
inline constexpr const char* kDialPlace = "the dial";
inline constexpr const char* kOuterRingPlace = "the outer ring";
inline constexpr const char* kWheelExitPlace = "Exit";

// Whether the wheels' numbers are lined up: the outer remainder keeps its sign, the inner one
// is raised into 0..360, and the two may differ by 10 at most. Near the 0/360 seam they do not
// count as lined up.
bool linedUp(double outerRotation, double innerRotation);

// How far a key turns the outer wheel, in degrees clockwise: to where its numbers next face the
// inner wheel's, one number on that way. Whole turns of 30 degrees from the start could never
// line up with the inner wheel's 45, so a turn counts numbers against the inner wheel.
double keyTurn(double outerRotation, double innerRotation, engine::Direction direction);

// Which of the inner wheel's numbers the outer wheel's 1 faces, in words for the voice ("outer 1
// faces inner 3"), to the nearest number: what a player sees on the rings.
std::string facingWords(double outerRotation, double innerRotation);

// What a spin that did not win says, by the failed spins counted so far (this one included).
struct Remark {
    std::string text;  // "" says nothing
    int failedSpins;   // the counter from now on
};
Remark remarkAfter(int failedSpins, bool coupled, bool holdsScrewdriver);

class WheelPuzzle : public shell::GameScene {
  public:
    explicit WheelPuzzle(shell::Services& services) : GameScene(services) {}

    void create(const engine::Params& params) override;

  private:
    bool turnOuterWheel(const engine::TouchEvent& event);
    bool dialTouched(const engine::TouchEvent& event);
    void spin();
    void spinEnded();
    void leave();

    engine::Image* dial_ = nullptr;
    engine::Image* openedDial_ = nullptr;
    engine::Image* outer_ = nullptr;
    engine::Image* inner_ = nullptr;
    engine::SoundId spinSound_ = 0;
    engine::Vec2 lastPoint_;
    bool spinning_ = false;
    bool coupled_ = false;
    bool win_ = false;
    int failedSpins_ = 0;
};

}  // namespace trail
