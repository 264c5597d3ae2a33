/*
 * Checks which object a touch reaches and how it travels on from there. The tests put boxes into
 * the scenes or overlay group, send touches through `h` and compare `log`, which the handlers fill
 * in order of delivery, so one comparison covers who was asked, in which phases and in what order.
 * Objects added later lie on top, which makes the order of the target() calls part of each setup.
 * A test that compares twice clears the log in between. The drag test counts callbacks and reads
 * the card's position instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

class TouchTest : public EngineTest {
  protected:
    // A listening box that logs the touches it gets and answers `handles`.
    Image& target(Group& parent, const std::string& name, Rect r, bool handles = true) {
        Image& img = box(parent, r.left, r.top, r.width, r.height);
        img.name = name;
        // `name` is captured by copy because callers pass string literals: the temporary string
        // behind the reference is gone before the first touch arrives.
        img.setTouchHandler([this, name, handles](const TouchEvent& e) {
            log.push_back(name + ":" + phaseName(e.phase));
            return handles;
        });
        img.setListening(true);
        return img;
    }
    std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostFirstAndOverlayBeforeScenes) {
    target(scenes(), "low", {0, 0, 100, 100});
    target(scenes(), "high", {0, 0, 100, 100});
    h.tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "high:ended"}));
    log.clear();
    // An overlay object drawn earlier than the scenes' still comes first.
    target(overlay(), "overlay", {0, 0, 100, 100});
    h.engine().stage().scenes().insert(*h.find("low"));  // re-insertion puts it on top
    h.tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"overlay:began", "overlay:ended"}));
}

TEST_F(TouchTest, UnhandledTouchesPassToTheObjectBeneath) {
    target(scenes(), "under", {0, 0, 100, 100});
    // Added after "under", so it is asked first; its false answer sends the touch on down.
    // "elsewhere" starts at x = 200 and is never asked at (10, 10).
    target(scenes(), "passes", {0, 0, 100, 100}, false);
    target(scenes(), "elsewhere", {200, 0, 100, 100});
    h.touch(TouchPhase::Began, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"passes:began", "under:began"}));
}

TEST_F(TouchTest, AlphaZeroTakesNoTouchUntilItsFadeInStarts) {
    target(scenes(), "under", {0, 0, 100, 100});
    Image& button = target(scenes(), "button", {0, 0, 100, 100});
    button.alpha = 0;
    h.engine().tween(button, {.alpha = 1}, {.time = 200, .delay = 500}, h.owner());
    h.advance(500);  // the fade-in starts in this frame, at alpha exactly 0
    h.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"under:began"}));
    log.clear();
    // One frame at 60 per second: alpha is now about 16.7 / 200 = 0.083, enough to take the touch
    // from "under".
    h.advance(1000.0 / 60);  // its first frame above 0
    h.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began"}));
}

TEST_F(TouchTest, HitTestFollowsScaleAndRotation) {
    Image& bar = target(scenes(), "bar", {0, 0, 200, 20});  // centre (100, 10)
    // x and y place the centre, so the unrotated bar now covers x 400 to 600 and y 290 to 310.
    bar.x = 500;
    bar.y = 300;
    struct Case {
        double rotation, xScale;
        Vec2 point;
        bool hit;
    };
    // At half scale the bar reaches 50 either side of x = 500, so 540 hits and 560 misses. At 45
    // degrees (560, 360) lies about 85 along the bar, within its half length of 100, while (560,
    // 240) lies 85 off its axis, beyond the half height of 10; the pair also fixes the direction
    // of rotation.
    const Case cases[] = {
        {0, 1, {590, 300}, true},    {0, 1, {500, 330}, false},
        {90, 1, {500, 390}, true},   {90, 1, {590, 300}, false},  // stood upright
        {0, 0.5, {560, 300}, false}, {0, 0.5, {540, 300}, true},  // scaled about the centre
        {45, 1, {560, 360}, true},   {45, 1, {560, 240}, false},
    };
    for (const auto& c : cases) {
        bar.rotation = c.rotation;
        bar.xScale = c.xScale;
        log.clear();
        h.touch(TouchPhase::Began, c.point.x, c.point.y);
        EXPECT_EQ(!log.empty(), c.hit)
            << c.rotation << " " << c.xScale << " at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(TouchTest, FocusTakesTheRestOfTheTouch) {
    Image& wheel = box(scenes(), 0, 0, 100, 100);
    wheel.setListening(true);
    wheel.setTouchHandler([&](const TouchEvent& e) {
        log.push_back(std::string("wheel:") + phaseName(e.phase));
        // Taken during Began, so that the Moved and Ended at x = 550, outside the wheel, still
        // come here.
        if (e.phase == TouchPhase::Began) h.engine().setFocus(&wheel);
        return true;
    });
    target(scenes(), "other", {500, 0, 100, 100});
    h.touch(TouchPhase::Began, 50, 50);
    h.touch(TouchPhase::Moved, 550, 50);  // over another object, still the wheel's
    h.touch(TouchPhase::Ended, 550, 50);
    h.touch(TouchPhase::Began, 550, 50);  // a new touch: focus was released
    EXPECT_EQ(log, (std::vector<std::string>{"wheel:began", "wheel:moved", "wheel:ended",
                                             "other:began"}));
}

TEST_F(TouchTest, BoundButNotListeningTakesNothing) {
    Image& img = target(scenes(), "quiet", {0, 0, 100, 100});
    img.setListening(false);
    h.tap(50, 50);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, DragKitFollowsTheFingerWithinItsBounds) {
    Image& card = box(scenes(), 0, 0, 40, 40);  // centre (20, 20)
    card.x = 450;
    card.y = 300;
    card.setListening(true);
    int presses = 0, releases = 0;
    double releasedAt = 0;
    // The bounds limit the card's centre, not its edges: x may run from 398 to 398 + 289 = 687,
    // and a finger at 800 leaves it at 687.
    h.engine().makeDraggable(card, {.bounds = {398, 0, 289, 600},
                                    .horizontalOnly = true,
                                    .onPress = [&](Node&) { ++presses; },
                                    .onRelease =
                                        [&](Node& n) {
                                            ++releases;
                                            releasedAt = n.x;
                                        }});
    h.drag({{450, 300}, {800, 100}}, 200);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_DOUBLE_EQ(releasedAt, 687);  // kept at the right end of its track
    EXPECT_DOUBLE_EQ(card.y, 300);      // along x only
    h.engine().stopDragging(card);
    // Starts on the card where it was left, so a drag kit still attached would count a second
    // press.
    h.drag({{687, 300}, {500, 300}}, 100);
    EXPECT_DOUBLE_EQ(card.x, 687);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace engine::testing
