/*
 * Starts timers with after(), moves time on in frames of a sixtieth of a second with advance(),
 * and checks from what the callbacks left behind when, how often and in what order they fired.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

class TimerTest : public EngineTest {};

TEST_F(TimerTest, FiresInTheFirstFrameWhoseTimeReachesItsEnd) {
    struct Case {
        double delay;
        double firesAt;  // the time of the first frame at or after the delay
    };
    for (const Case c :
         {Case{0, 1000.0 / 60}, Case{100, 100}, Case{101, 1000.0 * 7 / 60}, Case{1500, 1500}}) {
        // A fresh engine starts at time 0, so the delay is also the due time: for 101 ms the frame
        // at 100 is too early and the one at 116.67 fires it.
        Harness local("/nonexistent-assets");
        double firedAt = -1;
        int fired = 0;
        local.engine().after(
            c.delay,
            [&] {
                ++fired;
                firedAt = local.engine().now();
            },
            local.owner());
        local.advance(c.delay + 100);
        EXPECT_EQ(fired, 1) << c.delay;
        EXPECT_NEAR(firedAt, c.firesAt, 1e-9) << c.delay;
    }
}

TEST_F(TimerTest, FireInOrderOfTheirEndAndCanBeCancelled) {
    std::vector<int> order;
    h.engine().after(
        50, [&] { order.push_back(2); }, h.owner());
    h.engine().after(
        10, [&] { order.push_back(1); }, h.owner());
    // Due together with the first timer, so the order of starting decides: 2 before 3.
    TimerHandle third = h.engine().after(
        50, [&] { order.push_back(3); }, h.owner());
    TimerHandle cancelled = h.engine().after(
        30, [&] { order.push_back(99); }, h.owner());
    cancelled.cancel();
    EXPECT_TRUE(third.isPending());
    h.advance(100);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(third.isPending());
}

TEST_F(TimerTest, ATimerStartedByATimerWaitsForALaterFrame) {
    int inner = 0;
    h.engine().after(
        10,
        [&] {
            h.engine().after(
                0, [&] { ++inner; }, h.owner());
        },
        h.owner());
    // This one frame, at 16.67 ms, fires the outer timer; the inner one waits for the next even
    // with a delay of 0.
    h.advance(1000.0 / 60);
    EXPECT_EQ(inner, 0);
    h.advance(1000.0 / 60);
    EXPECT_EQ(inner, 1);
}

TEST_F(TimerTest, ManyShortAdvancesDoNotDrift) {
    // 10 ms is less than a frame, so the remainder has to carry over between calls; were it
    // dropped, no frame would ever come.
    for (int i = 0; i < 100; ++i) h.advance(10);
    EXPECT_EQ(h.engine().frameCount(), 60);
    EXPECT_DOUBLE_EQ(now(), 1000);
}

}  // namespace
}  // namespace engine::testing
