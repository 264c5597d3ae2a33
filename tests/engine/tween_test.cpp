#include <gtest/gtest.h>

#include "fixture.hpp"

namespace engine::testing {
namespace {

class TweenTest : public EngineTest {};

TEST_F(TweenTest, StartValuesAreReadAfterTheDelay) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    img.alpha = 0;
    h.engine().tween(img, {.alpha = 1}, {.time = 100, .delay = 100});
    h.advance(50);
    img.alpha = 0.5;  // changed while the tween waits: this is where it starts from
    h.advance(50);
    EXPECT_DOUBLE_EQ(img.alpha, 0.5);
    h.advance(50);
    EXPECT_NEAR(img.alpha, 0.75, 1e-9);
    h.advance(50);
    EXPECT_DOUBLE_EQ(img.alpha, 1);
}

TEST_F(TweenTest, CompletesInTheFirstFrameThatReachesItsEnd) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    int completions = 0;
    double completedAt = -1;
    h.engine().tween(img, {.x = 100}, {.time = 100, .onComplete = [&] {
                                           ++completions;
                                           completedAt = now();
                                       }});
    h.advance(99);  // frame times: 16.7, 33.3, ..., 83.3
    EXPECT_EQ(completions, 0);
    h.advance(1);  // frame 6 is at exactly 100 ms
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(completedAt, 100);
    EXPECT_DOUBLE_EQ(img.x, 100);
    h.advance(500);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TheLaterStartedOfTwoTweensOnOnePropertyWins) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    // The first tween starts later (after its delay), so it writes last from then on.
    h.engine().tween(img, {.x = 100}, {.time = 200, .delay = 50});
    h.engine().tween(img, {.x = -100}, {.time = 200});
    h.advance(100);
    const double afterBoth = img.x;
    EXPECT_GT(afterBoth, 0) << "the tween started at 50 ms owns x";
    h.advance(200);
    EXPECT_DOUBLE_EQ(img.x, 100);
}

TEST_F(TweenTest, CancelStopsWithoutCompletion) {
    Image& img = box(scenes(), 0, 0, 10, 10);
    bool completed = false;
    TweenHandle handle = h.engine().tween(img, {.rotation = 90},
                                          {.time = 100, .onComplete = [&] { completed = true; }});
    h.advance(50);
    EXPECT_TRUE(handle.isActive());
    handle.cancel();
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
                     {.time = 100, .onComplete = [&] { completed = true; }});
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
    const Case cases[] = {
        {Ease::Linear, 0.25},
        {Ease::InQuad, 0.0625},
        {Ease::OutQuad, 0.4375},
        {Ease::InOutQuad, 0.125},
        {Ease::InExpo, std::pow(2, -7.5)},
        {Ease::InOutExpo, 0.5 * std::pow(2, -5)},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ease(c.curve, 0), 0);
        EXPECT_DOUBLE_EQ(ease(c.curve, 1), 1);
        EXPECT_NEAR(ease(c.curve, 0.25), c.atQuarter, 1e-9);
    }
    // In-out back overshoots a little at both ends and passes the middle.
    EXPECT_LT(ease(Ease::InOutBack, 0.1), 0);
    EXPECT_GT(ease(Ease::InOutBack, 0.9), 1);
    EXPECT_NEAR(ease(Ease::InOutBack, 0.5), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(ease(Ease::InOutBack, 1), 1);
}

}  // namespace
}  // namespace engine::testing
