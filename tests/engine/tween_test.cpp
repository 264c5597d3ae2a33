/*
 * Checks how tweens start, share properties, complete and stop, and the shape of the easing
 * curves. Tests set tweens on a box and advance the harness clock, which works in frames of 1/60
 * s, then read the property, the completion count or the handle. Tweens that name no curve run
 * linearly, so expected values are plain proportions of the elapsed time. The easing test calls
 * ease() directly and needs no engine.
 */
#include <gtest/gtest.h>

#include "fixture.hpp"

namespace engine::testing {
namespace {

class TweenTest : public EngineTest {};

TEST_F(TweenTest, StartValuesAreReadAfterTheDelay) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    img.alpha = 0;
    h.engine().tween(img, {.alpha = 1}, {.time = 100, .delay = 100}, h.owner());
    h.advance(50);
    img.alpha = 0.5;  // changed while the tween waits: this is where it starts from
    h.advance(50);
    EXPECT_DOUBLE_EQ(img.alpha, 0.5);
    h.advance(50);
    // The tween began at 100 ms from 0.5; at 150 ms it is halfway to 1, so 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(img.alpha, 0.75, 1e-9);
    h.advance(50);
    EXPECT_DOUBLE_EQ(img.alpha, 1);
}

TEST_F(TweenTest, CompletesInTheFirstFrameThatReachesItsEnd) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    int completions = 0;
    // A negative start cannot be mistaken for a completion at 0 ms.
    double completedAt = -1;
    h.engine().tween(img, {.x = 100},
                     {.time = 100,
                      .onComplete =
                          [&] {
                              ++completions;
                              completedAt = now();
                          }},
                     h.owner());
    h.advance(99);  // frame times: 16.7, 33.3, ..., 83.3
    EXPECT_EQ(completions, 0);
    h.advance(1);  // frame 6 is at exactly 100 ms
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(completedAt, 100);
    EXPECT_DOUBLE_EQ(img.x, 100);
    h.advance(500);
    EXPECT_EQ(completions, 1);
}

// Two tweens of x, both made at 0 ms in this order, and where x is at given times.
TEST_F(TweenTest, ANewerTweenTakesItsPropertyOverWhenItStarts) {
    struct Step {
        double to, time, delay;
        // False lets this tween take the property from an older one; true leaves both running.
        bool overlap = false;
    };
    struct Case {
        const char* shape;
        Step older, newer;
        std::vector<std::pair<double, double>> xAt;  // (ms, x)
    };
    // In the first case the newer starts at 100 ms, at x = 25, and the older never brings x to 100
    // at 400 ms. In the second the older would start at 300 ms, but has already lost x while
    // waiting: being made later counts, not starting later. In the third x turns back from about
    // 66.7 at 200 ms. In the last the newer is done at 200 ms, so the older is alone again and
    // reaches 100.
    const Case cases[] = {
        {"the older one outlasts the newer",
         {100, 400, 0},
         {-100, 100, 100},
         {{200, -100}, {500, -100}}},
        {"the older one still waits", {100, 100, 300}, {-100, 100, 0}, {{100, -100}, {500, -100}}},
        // The older runs on until the newer begins; nothing of it comes back.
        {"a fade-out begins before the fade-in ends",
         {100, 300, 0},
         {0, 300, 200},
         {{100, 100.0 / 3}, {500, 0}, {800, 0}}},
        {"two overlap on purpose: the later started writes last, the older carries on",
         {100, 400, 0},
         {-100, 100, 100, true},
         {{200, -100}, {500, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Image& img = box(scenes(), 0, 0, 10, 10);
        // box() leaves x at the centre, 5 here; the expected values count from 0.
        img.x = 0;
        // The order matters: the tween made second is the newer one, whichever delay is shorter.
        for (const Step& s : {c.older, c.newer}) {
            h.engine().tween(img, {.x = s.to},
                             {.time = s.time, .delay = s.delay, .overlap = s.overlap}, h.owner());
        }
        double elapsed = 0;
        for (const auto& [ms, x] : c.xAt) {
            h.advance(ms - elapsed);
            elapsed = ms;
            EXPECT_NEAR(img.x, x, 1e-9) << "at " << ms << " ms";
        }
        h.advance(1000 - elapsed);  // the next case starts on a frame boundary again
    }
}

TEST_F(TweenTest, AnOlderTweenGivesUpOnlyWhatTheNewerDrivesAndEndsQuietlyWithNothingLeft) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    Image& other = box(scenes(), 0, 0, 10, 10);
    int fadeCompleted = 0, turnCompleted = 0;
    h.engine().tween(img, {.x = 100, .alpha = 0},
                     {.time = 300, .onComplete = [&] { ++fadeCompleted; }}, h.owner());
    TweenHandle turn = h.engine().tween(
        img, {.rotation = 90}, {.time = 300, .onComplete = [&] { ++turnCompleted; }}, h.owner());
    // Starting at 100 ms, this takes x from the first tween, which keeps alpha and so still
    // completes at 300 ms. It takes rotation from `turn`, which has nothing else to drive and ends
    // without its callback.
    h.engine().tween(img, {.x = -100, .rotation = 0}, {.time = 100, .delay = 100}, h.owner());
    h.engine().tween(other, {.alpha = 1}, {.time = 50}, h.owner());  // another object takes nothing
    h.advance(120);
    EXPECT_FALSE(turn.isActive());
    h.advance(300);
    EXPECT_DOUBLE_EQ(img.x, -100);
    EXPECT_DOUBLE_EQ(img.alpha, 0);
    EXPECT_DOUBLE_EQ(img.rotation, 0);
    EXPECT_EQ(fadeCompleted, 1);
    EXPECT_EQ(turnCompleted, 0);
}

TEST_F(TweenTest, AStepThatEndsAsTheNextBeginsStillCompletes) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    img.x = 0;
    int completed = 0;
    h.engine().tween(img, {.x = 100}, {.time = 100, .onComplete = [&] { ++completed; }}, h.owner());
    // The frame at 100 ms is both the first tween's last and this one's first. The first must
    // still reach 100 and complete there, or chained steps would lose their callbacks.
    h.engine().tween(img, {.x = 0}, {.time = 100, .delay = 100}, h.owner());
    h.advance(50);
    EXPECT_DOUBLE_EQ(img.x, 50);
    h.advance(200);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(img.x, 0);
}

TEST_F(TweenTest, CancelStopsWithoutCompletion) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    bool completed = false;
    TweenHandle handle = h.engine().tween(
        img, {.rotation = 90}, {.time = 100, .onComplete = [&] { completed = true; }}, h.owner());
    h.advance(50);
    EXPECT_TRUE(handle.isActive());
    handle.cancel();
    // Read after the cancel, so the later comparison covers the frames that follow it.
    const double stoppedAt = img.rotation;
    h.advance(200);
    EXPECT_FALSE(completed);
    EXPECT_DOUBLE_EQ(img.rotation, stoppedAt);
    EXPECT_FALSE(handle.isActive());
    handle.cancel();  // harmless
}

TEST_F(TweenTest, ATweenOnARemovedObjectEndsQuietly) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    bool completed = false;
    h.engine().tween(img, {.xScale = 2, .yScale = 2},
                     {.time = 100, .onComplete = [&] { completed = true; }}, h.owner());
    // From here on the test asks the engine's tween count and leaves `img` alone.
    img.removeSelf();
    h.advance(200);
    EXPECT_FALSE(completed);
    EXPECT_EQ(h.engine().tweens().activeCount(), 0u);
}

TEST(Ease, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    struct Case {
        Ease curve;
        double atQuarter;
    };
    // Values at t = 0.25: OutQuad gives 1 - 0.75 * 0.75 = 0.4375, InOutQuad 2 * 0.25 * 0.25 =
    // 0.125, and InExpo 2 to the power 10 * (0.25 - 1) = -7.5.
    const Case cases[] = {
        {Ease::Linear, 0.25},
        {Ease::InQuad, 0.0625},
        {Ease::OutQuad, 0.4375},
        {Ease::InOutQuad, 0.125},
        {Ease::InExpo, std::pow(2, -7.5)},
        {Ease::InOutExpo, 0.5 * std::pow(2, -5)},
    };
    for (const auto& c : cases) {
        // Exact on purpose: the bare exponential, 2 to the power -10, would start InExpo near
        // 0.001 instead of 0.
        EXPECT_DOUBLE_EQ(ease(c.curve, 0), 0);
        EXPECT_DOUBLE_EQ(ease(c.curve, 1), 1);
        EXPECT_NEAR(ease(c.curve, 0.25), c.atQuarter, 1e-9);
    }
    // In-out back overshoots a little at both ends and passes the middle.
    EXPECT_LT(ease(Ease::InOutBack, 0.1), 0);
    EXPECT_GT(ease(Ease::InOutBack, 0.9), 1);
    EXPECT_NEAR(ease(Ease::InOutBack, 0.5), 0.5, 1e-9);
    // Despite the overshoot the curve must land on exactly 1, so that a tween finishes on its
    // target value.
    EXPECT_DOUBLE_EQ(ease(Ease::InOutBack, 1), 1);
}

}  // namespace
}  // namespace engine::testing
