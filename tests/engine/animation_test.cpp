/*
 * Drives engine animations by advancing simulated time and reading back which image shows,
 * counting from 1. The same harness clock moves sprites, which wait for a start and wrap, and
 * frame animations, which play a range once or loop. Seeded random draws and event dispatch are
 * checked on their own, without the engine fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

class AnimationTest : public EngineTest {
  protected:
    // Names count from 0 while players count from 1, so image 1 is "frame0".
    std::vector<std::string> frames(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back("frame" + std::to_string(i));
        return out;
    }
};

TEST_F(AnimationTest, SpriteSpeedSetsDisplayFramesPerImage) {
    struct Case {
        double speed;
        int period;
    };
    // The period fits speed times 30 as a whole number of at least 1: 0.05 gives 1.5, hence 2, and
    // 0 gives 1.
    for (const Case c : {Case{0.2, 6}, Case{0.1, 3}, Case{0.05, 2}, Case{0.5, 15}, Case{0, 1}}) {
        Sprite& s = h.engine().newSprite(scenes(), frames(4), {46, 50}, {540, 482}, c.speed);
        EXPECT_EQ(s.displayFramesPerImage(), c.period) << c.speed;
    }
}

TEST_F(AnimationTest, SpriteAdvancesOnlyOnceStartedAndWraps) {
    Sprite& s = h.engine().newSprite(scenes(), frames(3), {46, 50}, {540, 482}, 0.2);
    EXPECT_DOUBLE_EQ(s.x, 540);
    EXPECT_DOUBLE_EQ(s.size().width, 46);
    h.advance(500);
    EXPECT_EQ(s.frame(), 1);
    s.start();
    h.advance(99.9);  // five display frames
    EXPECT_EQ(s.frame(), 1);
    // At 60 display frames a second, 100.1 ms completes the sixth frame, which is the period for
    // speed 0.2.
    h.advance(0.2);
    EXPECT_EQ(s.frame(), 2);
    h.advance(200);
    EXPECT_EQ(s.frame(), 1);  // 3, then back to the first
}

TEST_F(AnimationTest, FrameAnimationPlaysARangeOnceAndStays) {
    FrameAnimation& piece = h.engine().newFrameAnimation(scenes(), frames(5), {100, 532});
    EXPECT_EQ(piece.frame(), 1);
    piece.playRange(2, 4);
    EXPECT_EQ(piece.frame(), 2);
    h.advance(1000);
    EXPECT_EQ(piece.frame(), 4);
    EXPECT_FALSE(piece.isPlaying());
    piece.play(true);
    // Stepping once per display frame from image 1, five images come back to 1.
    h.advance(1000.0 / 60 * 5);
    EXPECT_EQ(piece.frame(), 1);  // looped round
    EXPECT_TRUE(piece.isPlaying());
}

TEST(RandomTest, InclusiveRangeSeededAndForced) {
    Random a(7), b(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 500; ++i) {
        const int v = a.random(1, 3);
        EXPECT_EQ(v, b.random(1, 3));
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 3);
        sawLow |= v == 1;
        sawHigh |= v == 3;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Forced values are used in order: 2 fits the range, while 9 does not, so that draw falls back
    // and leaves an error.
    a.force(2);
    a.force(9);
    EXPECT_EQ(a.random(1, 3), 2);
    EXPECT_TRUE(a.forceError().empty());
    const int fallback = a.random(1, 3);
    EXPECT_GE(fallback, 1);
    EXPECT_FALSE(a.forceError().empty());
}

// A handler that ends another listener's owner, or adds a listener, changes nothing of the
// dispatch under way but the one whose owner went.
TEST(EventBusTest, DispatchIsSynchronousAndSurvivesChangesDuringIt) {
    EventBus bus;
    std::vector<std::string> log;
    const Life first;
    Life second;
    bus.on(
        "go",
        [&] {
            log.push_back("first");
            // Ends the second listener's life before its turn, so its handler is skipped.
            second.end();
            bus.on(
                "go", [&] { log.push_back("late"); }, first.token());
        },
        first.token());
    bus.on(
        "go", [&] { log.push_back("second"); }, second.token());
    bus.dispatch("go");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    bus.dispatch("other");
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
