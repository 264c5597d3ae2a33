// The picture a display frame shows changes with every change a player could see, and with
// nothing else: the window draws a frame only when its picture changed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/frame_picture.hpp"
#include "fixture.hpp"

namespace engine::testing {
namespace {

class FramePictureTest : public EngineTest {
  protected:
    FramePictureTest()
        : picture(box(scenes(), 0, 0, 1024, 600)),
          group(h.engine().newGroup(scenes())),
          inGroup(box(group, 100, 100, 50, 50)),
          words(h.engine().newText(overlay(), "words", 200, 400)),
          frames(h.engine().newFrameAnimation(scenes(), {"one", "two"}, {500, 300})) {}

    FramePicture shown() { return framePicture(h.engine().stage()); }

    Image& picture;
    Group& group;
    Image& inGroup;
    Text& words;
    FrameAnimation& frames;
};

// One stage, changed case by case: each change is held against the picture just before it.
TEST_F(FramePictureTest, EveryVisibleWriteChangesThePictureAndNothingElseDoes) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool seen;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"x", [&] { picture.x += 0.5; }, true},
        {"y", [&] { inGroup.y -= 1; }, true},
        {"xScale", [&] { picture.xScale = 1.01; }, true},
        {"yScale", [&] { inGroup.yScale = -1; }, true},
        {"rotation", [&] { inGroup.rotation = 3; }, true},
        {"alpha", [&] { words.alpha = 0.99; }, true},
        {"hidden", [&] { inGroup.isVisible = false; }, true},
        {"moved while hidden", [&] { inGroup.x = 900; }, false},
        {"shown again", [&] { inGroup.isVisible = true; }, true},
        {"group moved", [&] { group.x = 7; }, true},
        {"group faded", [&] { group.alpha = 0.5; }, true},
        {"group faded out", [&] { group.alpha = 0; }, true},
        {"moved in a group faded out", [&] { inGroup.rotation = 45; }, false},
        {"group back", [&] { group.alpha = 1; }, true},
        {"text changed", [&] { words.setText("other words"); }, true},
        {"frame shown", [&] { frames.setFrame(2); }, true},
        {"same frame again", [&] { frames.setFrame(2); }, false},
        {"name", [&] { picture.name = "renamed"; }, false},
        {"listening", [&] { inGroup.setListening(true); }, false},
        {"reveal on",
         [&] {
             inGroup.setTouchHandler([](const TouchEvent&) { return true; });
             h.engine().setRevealing(true);
         },
         true},
        {"order changed", [&] { scenes().insert(picture); }, true},
        {"object added", [&] { box(overlay(), 0, 0, 10, 10); }, true},
        {"object removed", [&] { group.removeSelf(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FramePicture before = shown();
        c.change();
        EXPECT_EQ(shown() != before, c.seen);
    }
}

// What the clock moves shows in the frame it moves in: a tween after its delay, a timer's
// change, an animation's next image; frames in which nothing moves show the same picture.
TEST_F(FramePictureTest, TheClockChangesThePictureOnlyWhenSomethingMoves) {
    h.engine().tween(picture, {.alpha = 0.5}, {.time = 100, .delay = 50}, h.owner());
    h.engine().after(
        300, [&] { inGroup.x += 10; }, h.owner());
    std::vector<bool> changed;
    auto frame = [&] {
        const FramePicture before = shown();
        h.engine().advanceFrame();
        changed.push_back(shown() != before);
    };
    while (now() < 400 - 1e-6) frame();
    // 50 ms of delay (3 frames) still; the tween from frame 4 to its end at 150 ms (frame 9).
    const std::vector<bool> tween(changed.begin(), changed.begin() + 10);
    EXPECT_EQ(tween,
              (std::vector<bool>{false, false, false, true, true, true, true, true, true, false}));
    // The timer's one change at 300 ms (frame 18), and nothing else.
    for (std::size_t i = 10; i < changed.size(); ++i) EXPECT_EQ(changed[i], i == 17) << i;

    frames.play(true);
    changed.clear();
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(changed, (std::vector<bool>{true, true, true, true}));
    frames.stop();
    changed.clear();
    frame();
    EXPECT_EQ(changed, std::vector<bool>{false});
}

}  // namespace
}  // namespace engine::testing
