// The hold: while the player reads back what was said, game time stands still for the whole
// game, and takes up again where it stopped.

#include <gtest/gtest.h>

#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

class HoldTest : public EngineTest {};

TEST_F(HoldTest, TimersTweensAndAnimationsWaitOutTheHoldAndGoOnWhereTheyStopped) {
    Engine& e = h.engine();
    int fired = 0;
    e.after(
        500, [&] { ++fired; }, h.owner());
    Image& fading = box(scenes(), 0, 0, 10, 10);
    e.tween(fading, {.alpha = 0}, {.time = 1000}, h.owner());
    FrameAnimation& animation = e.newFrameAnimation(scenes(), {"a", "b", "c", "d"}, {50, 50});
    animation.play();
    // At 60 frames a second this is 15 frames: the timer has 250 of its 500 ms left, the tween 750
    // of its 1000.
    h.advance(250);
    const int frameBefore = animation.frame();
    const double alphaBefore = fading.alpha;

    e.setHeld(true);
    EXPECT_EQ(e.nextDueFrame(), std::nullopt) << "a held game has nothing to show by itself";
    h.advance(5000);
    EXPECT_EQ(fired, 0);
    EXPECT_DOUBLE_EQ(fading.alpha, alphaBefore);
    EXPECT_EQ(animation.frame(), frameBefore);
    EXPECT_DOUBLE_EQ(now(), 250) << "game time stood still";
    EXPECT_EQ(e.frameCount(), 15 + 300) << "the display frames went on";

    e.setHeld(false);
    ASSERT_TRUE(e.nextDueFrame().has_value());
    // The tween is under way again and changes alpha frame by frame, so the very next frame is
    // due, well before the timer's.
    EXPECT_EQ(*e.nextDueFrame(), e.frameCount() + 1);
    // 14 whole frames fit in 240 ms and take game time from 250 to about 483; the 20 ms after that
    // complete the 15th, which reaches 500.
    h.advance(240);
    EXPECT_EQ(fired, 0) << "the timer's last 250 ms are still to come";
    h.advance(20);
    EXPECT_EQ(fired, 1);
    h.advance(500);
    EXPECT_DOUBLE_EQ(fading.alpha, 0);
}

TEST_F(HoldTest, ATimerDueAfterAHoldIsDueInTheFrameItsRemainingTimeGives) {
    Engine& e = h.engine();
    e.after(
        1000, [] {}, h.owner());
    e.setHeld(true);
    // Twice the timer's delay passes on the display, so a timer that counted held frames would
    // have run out by now.
    h.advance(2000);
    e.setHeld(false);
    // 1000 ms of game time from now: 60 frames on.
    EXPECT_EQ(e.nextDueFrame(), e.frameCount() + 59);
}

TEST_F(HoldTest, ADragUnderWayIsCancelledWhenTheHoldBegins) {
    Engine& e = h.engine();
    Image& piece = box(scenes(), 100, 100, 50, 50);
    std::vector<TouchPhase> heard;
    piece.setTouchHandler([&](const TouchEvent& event) {
        heard.push_back(event.phase);
        // The piece has the focus from here on, so the null focus checked at the end is the hold's
        // doing.
        if (event.phase == TouchPhase::Began) e.setFocus(&piece);
        return true;
    });
    piece.setListening(true);
    h.touch(TouchPhase::Began, 120, 120);
    h.touch(TouchPhase::Moved, 140, 130);
    e.setHeld(true);
    // No frame is advanced in between: the cancel reaches the handler inside setHeld itself.
    EXPECT_EQ(heard, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                              TouchPhase::Cancelled}));
    EXPECT_EQ(e.focus(), nullptr);
}

}  // namespace
}  // namespace engine::testing
