#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

class TimelineTest : public EngineTest {
  protected:
    // A call step that notes the frame time it ran at.
    Step note(const std::string& what) {
        return call([this, what] { heard.push_back(what + " at " + std::to_string(now())); });
    }
    static std::string at(const std::string& what, double ms) {
        return what + " at " + std::to_string(ms);
    }

    std::vector<std::string> heard;
};

TEST_F(TimelineTest, EachStepBeginsWhenTheOneBeforeHasEndedAndATogetherWhenItsLongestBranchHas) {
    Image& box = this->box(scenes(), 0, 0, 10, 10);
    Image& other = this->box(scenes(), 0, 0, 10, 10);
    Image& removed = this->box(scenes(), 0, 0, 10, 10);
    h.engine().play(sequence({delay(100), note("a"), animate(box, {.x = 100}, {.time = 100}),
                              note("b"), delay(0), note("c"),
                              together({delay(50), animate(other, {.x = 50}, {.time = 200})}),
                              note("d"), animate(removed, {.x = 9}, {.time = 100}), note("e")}),
                    h.owner());
    removed.removeSelf();  // an object gone before its step begins is passed over
    h.advance(1000);
    EXPECT_EQ(heard, (std::vector<std::string>{at("a", 100), at("b", 200), at("c", 200),
                                               at("d", 400), at("e", 400)}));
    EXPECT_DOUBLE_EQ(box.x, 100);
    EXPECT_DOUBLE_EQ(other.x, 50);
}

// The way back of a jolt starts from the full jolt: the second animation takes up from the
// end values the first wrote in its last frame, and moves on from the next.
TEST_F(TimelineTest, AnAnimationAfterAnotherTakesUpFromItsEnd) {
    Image& box = this->box(scenes(), 0, 0, 10, 10);
    box.x = 0;
    h.engine().play(
        sequence({animate(box, {.x = 90}, {.time = 50}), animate(box, {.x = 0}, {.time = 50})}),
        h.owner());
    std::vector<double> xs;
    for (int frame = 0; frame < 7; ++frame) {
        h.advance(1000.0 / 60);
        xs.push_back(box.x);
    }
    const std::vector<double> expected{30, 60, 90, 60, 30, 0, 0};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;
}

TEST_F(TimelineTest, NothingMoreBeginsOnceTheOwnerHasGoneOrTheTimelineIsCancelled) {
    Image& box = this->box(scenes(), 0, 0, 10, 10);
    box.x = 0;
    Life owner;
    h.engine().play(
        sequence({note("a"), delay(100), note("b"), animate(box, {.x = 100}, {.time = 100})}),
        owner.token());
    h.advance(50);
    owner.end();
    h.advance(500);
    EXPECT_EQ(heard, (std::vector<std::string>{at("a", 0)}));
    EXPECT_DOUBLE_EQ(box.x, 0);

    // A step that ends its own owner (a scene going on at once) is the last.
    heard.clear();
    Life leaving;
    h.engine().play(sequence({call([&] { leaving.end(); }), note("after")}), leaving.token());
    EXPECT_TRUE(heard.empty());

    // Cancelled mid-animation: the animation stops where it is, and what follows never begins.
    TimelineHandle handle = h.engine().play(
        together({sequence({animate(box, {.x = 100}, {.time = 100}), note("moved")}),
                  sequence({delay(300), note("waited")})}),
        h.owner());
    h.advance(50);
    handle.cancel();
    const double stopped = box.x;
    h.advance(500);
    EXPECT_DOUBLE_EQ(box.x, stopped);
    EXPECT_GT(stopped, 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine::testing
