// The question the cursor and the reveal ask: would a touch that began here be taken, and by
// what. It must answer as the touch dispatch acts, never from a list of its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

// Puts the same question to the engine in two ways: askedAt() uses the query, and touchedAt()
// sends a real tap and sees whose handler took it. Both answer with a name or "none", so the tests
// can compare them point by point.
class HitQueryTest : public EngineTest {
  protected:
    // A listening box whose handler takes a touch where `takes` says, and whose hit shape says
    // the same: what a well-behaved object does.
    Image& target(Group& parent, const std::string& name, Rect r,
                  std::function<bool(Vec2)> takes = {}) {
        Image& img = box(parent, r.left, r.top, r.width, r.height);
        img.name = name;
        img.setTouchHandler([this, name, takes](const TouchEvent& e) {
            // Returning false declines the touch, which leaves it free to go to something further
            // down.
            if (takes && !takes({e.x, e.y})) return false;
            // Only the beginning is noted, since a tap also sends an end and would otherwise count
            // twice.
            if (e.phase == TouchPhase::Began) taken.push_back(name);
            return true;
        });
        // Without a region the object keeps its default hit shape, its own bounds.
        if (takes) img.setHitShape({.takes = takes});
        img.setListening(true);
        return img;
    }
    // Who the query names at a point, and who a real touch there reaches.
    std::string askedAt(Vec2 p) {
        const Node* node = h.engine().takerAt(p);
        return node != nullptr ? node->name : "none";
    }
    std::string touchedAt(Vec2 p) {
        // Cleared for each tap, so a name left from an earlier point cannot pass for an answer.
        taken.clear();
        h.tap(p.x, p.y);
        return taken.empty() ? "none" : taken.back();
    }
    std::vector<std::string> taken;
};

TEST_F(HitQueryTest, NamesWhatTheTouchReachesEverywhere) {
    target(scenes(), "picture", {0, 0, 1024, 600},
           // a room: only inside its region
           [](Vec2 p) { return p.x > 100 && p.x < 400 && p.y < 300; });
    Image& piece = target(scenes(), "piece", {300, 100, 100, 100});
    piece.rotation = 45;
    piece.xScale = 1.5;
    // Lies over the top left part of the picture, yet must not block it: at alpha 0 it takes no
    // touch, and the point 120, 20 goes to the picture below.
    Image& hidden = target(scenes(), "hidden", {0, 0, 200, 200});
    hidden.alpha = 0;
    Image& deaf = target(scenes(), "deaf", {0, 400, 200, 200});
    deaf.setListening(false);
    target(overlay(), "briefcase", {60, 490, 80, 80});

    int agreed = 0;
    for (double x = 5; x < 1024; x += 37) {
        // Steps of 37 and 29 give 28 columns and 21 rows, 588 points in all, which is where the
        // lower limit of 500 below comes from.
        for (double y = 5; y < 600; y += 29) {
            EXPECT_EQ(askedAt({x, y}), touchedAt({x, y})) << x << ", " << y;
            ++agreed;
        }
    }
    // The grid crosses every object, so each answer above was tried.
    EXPECT_EQ(askedAt({350, 150}), "piece");
    EXPECT_EQ(askedAt({120, 20}), "picture");
    // Inside the picture's bounds but outside its region, so the picture declines and nothing lies
    // under it.
    EXPECT_EQ(askedAt({600, 500}), "none");
    EXPECT_EQ(askedAt({100, 530}), "briefcase");
    EXPECT_GT(agreed, 500);
}

TEST_F(HitQueryTest, NothingIsTakenDuringAVideoOrByAScenesObjectInATransition) {
    target(scenes(), "picture", {0, 0, 1024, 600});
    target(overlay(), "briefcase", {60, 490, 80, 80});
    // A video shuts out the whole stage, the overlay included, so there is neither a taker nor an
    // outline.
    h.video().play("film.mp4", [] {});
    EXPECT_EQ(h.engine().takerAt({500, 300}), nullptr);
    EXPECT_TRUE(h.engine().touchOutlines().empty());
    // Runs past the end of the video, so that the answers below are due to the transition alone.
    h.advance(Video::kNoVideoMs + 20);

    struct Blank : Scene {};
    h.engine().director().registerScene("A", [] { return std::make_unique<Blank>(); });
    h.engine().director().gotoScene("A");
    ASSERT_TRUE(h.engine().director().inTransition());
    EXPECT_EQ(askedAt({500, 300}), "none");
    EXPECT_EQ(askedAt({100, 530}), "briefcase");  // the overlay still takes touches
    // The one outline left is the briefcase's. The reveal leaves out the picture for the same
    // reason a touch does.
    EXPECT_EQ(h.engine().touchOutlines().size(), 1u);
}

TEST_F(HitQueryTest, OutlinesAreTheDeclaredAreasOrTheTransformedBounds) {
    Image& picture = target(scenes(), "picture", {0, 0, 1024, 600});
    picture.setHitShape({.takes = [](Vec2) { return true; },
                         .areas =
                             [] {
                                 // The area starts at x 100 and is 300 by 300, so its opposite
                                 // corner lies at 400, 300. The declared area replaces the bounds,
                                 // which would cover the whole stage.
                                 return std::vector<Area>{{{100, 0, 300, 300}, "the path"}};
                             }});
    Image& piece = target(scenes(), "piece", {450, 250, 100, 100});
    // The scale stretches the box to 200 by 100 about its centre at 500, 300, and the turn then
    // stands it upright: 450 to 550 across and 200 to 400 down.
    piece.rotation = 90;
    piece.xScale = 2;  // lies 100 wide and 200 high once turned
    Image& hidden = target(scenes(), "hidden", {0, 0, 10, 10});
    hidden.alpha = 0;

    const std::vector<Quad> outlines = h.engine().touchOutlines();
    // The hidden box has no outline. ASSERT stops the test here, because the lines below index
    // into the list.
    ASSERT_EQ(outlines.size(), 2u);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    // Takes the extremes of the four corners, since the turn changes which corner is the leftmost
    // or the topmost.
    for (const Vec2& c : outlines[0].corners) {  // topmost first: the piece
        left = std::min(left, c.x), right = std::max(right, c.x);
        top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    }
    // Compared with a tolerance because the turned corners come out of floating-point rotation.
    EXPECT_NEAR(left, 450, 1e-9);
    EXPECT_NEAR(right, 550, 1e-9);
    EXPECT_NEAR(top, 200, 1e-9);
    EXPECT_NEAR(bottom, 400, 1e-9);
    EXPECT_DOUBLE_EQ(outlines[1].corners[0].x, 100);
    EXPECT_DOUBLE_EQ(outlines[1].corners[2].x, 400);
    EXPECT_DOUBLE_EQ(outlines[1].corners[2].y, 300);
}

TEST_F(HitQueryTest, TheRevealFollowsTheStageFrameByFrameUntilItIsLetGo) {
    Image& button = target(scenes(), "button", {100, 100, 200, 50});
    button.alpha = 0;
    Stage& stage = h.engine().stage();
    h.engine().setRevealing(true);
    EXPECT_TRUE(stage.outlines().empty());  // a button still at alpha 0 takes no touch
    h.engine().tween(button, {.alpha = 1}, {.time = 500}, h.owner());
    // Just over one frame: the button's alpha has barely left 0, and that is already enough for it
    // to take a touch and be outlined.
    h.advance(20);
    EXPECT_EQ(stage.outlines().size(), 1u);  // from the first frame of its fade-in
    h.engine().setRevealing(false);
    // Letting go empties the outlines at once, and the frame that follows must not fill them
    // again.
    EXPECT_TRUE(stage.outlines().empty());
    h.advance(20);
    EXPECT_TRUE(stage.outlines().empty());
}

// A scene whose picture the advance keys touch, and a button on it that they never reach.
class SlideLike : public Scene {
  public:
    explicit SlideLike(std::vector<std::string>& log) : log_(log) {}
    void create(const Params&) override {
        Image& picture = engine().newImageRect(layer(), "picture", 0, 0, {1024, 600});
        bind(picture, [this](const TouchEvent& e) {
            // Logs the phase and the whole-number position, so that a test can tell where a key's
            // touch was placed.
            log_.push_back(std::string("picture:") + phaseName(e.phase) + "@" +
                           std::to_string(static_cast<int>(e.x)) + "," +
                           std::to_string(static_cast<int>(e.y)));
            return true;
        });
        advanceWith(picture);
        // Centred on 512, 300, the same point as the picture's centre, and lying above it. A key
        // that sent an ordinary touch there would reach the button, so the log tells the two
        // apart.
        Image& button = engine().newImageRect(layer(), "button", 412, 250, {200, 100});
        bind(button, [this](const TouchEvent&) {
            log_.push_back("button");
            return true;
        });
    }

  private:
    std::vector<std::string>& log_;
};

struct KeyLog {
    std::vector<std::string> log;
};

// KeyLog comes before EngineTest so that the log is destroyed after the harness, whose scenes hold
// a reference to it.
class KeyTest : public KeyLog, public EngineTest {
  protected:
    KeyTest() {
        for (const char* name : {"A", "B"}) {
            h.engine().director().registerScene(
                name, [this] { return std::make_unique<SlideLike>(log); });
        }
        h.engine().director().gotoScene("A", Transition::Instant);
    }
    void press(Key key) {
        h.engine().key(key, KeyPhase::Down);
        h.engine().key(key, KeyPhase::Up);
    }
};

TEST_F(KeyTest, AdvanceKeysTouchTheScenesTargetAloneAtItsCentre) {
    for (Key key : {Key::Space, Key::Enter, Key::Right}) {
        log.clear();
        press(key);
        // Pressing and letting go make a complete touch, began and ended, both at the picture's
        // centre.
        EXPECT_EQ(log, (std::vector<std::string>{"picture:began@512,300", "picture:ended@512,300"}))
            << keyName(key);
    }
    log.clear();
    // Keys that are not advance keys leave the scene untouched.
    press(Key::H);
    press(Key::V);
    EXPECT_TRUE(log.empty());
}

TEST_F(KeyTest, NoKeyReachesASceneInATransitionOrAVideoOrWhileItDoesNotListen) {
    // Goes to B with a cross-fade, so the first press falls into the transition. The three cases
    // follow one another on the same stage, each starting once the one before it is over.
    h.engine().director().gotoScene("B");
    log.clear();
    press(Key::Space);
    EXPECT_TRUE(log.empty());  // the cross-fade
    h.advance(kCrossFadeMs + 20);
    h.video().play("film.mp4", [] {});
    press(Key::Space);
    EXPECT_TRUE(log.empty());
    h.advance(Video::kNoVideoMs + 20);
    // The fade and the video are over by now, so only the target's own listening flag can hold the
    // key back.
    h.engine().stage().scenes().find("picture")->setListening(false);
    press(Key::Space);
    EXPECT_TRUE(log.empty());
}

TEST_F(KeyTest, TheKeyHandlerHearsKeysFirstAndKeepsThoseItTakes) {
    std::vector<std::string> heard;
    h.engine().setKeyHandler([&](Key key, KeyPhase phase) {
        heard.push_back(std::string(keyName(key)) + (phase == KeyPhase::Down ? "+" : "-"));
        // Returning true keeps the key from the scene. Enter is kept in both phases, while Right
        // passes on and gives the scene its began and ended entries.
        return key == Key::Enter;
    });
    press(Key::Enter);
    EXPECT_TRUE(log.empty());
    press(Key::Right);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter+", "enter-", "right+", "right-"}));
}

TEST_F(KeyTest, TheInputObserverHearsEveryInputBeforeItIsHandled) {
    std::vector<std::string> seen;
    h.engine().setInputObserver([&](const Input& input) {
        switch (input.kind) {
            case Input::Kind::Touch:
                // The size of the scene's log at the moment of observing shows the order: 0 when
                // the touch begins, and 1 when it ends, as only the beginning has been handled by
                // then.
                seen.push_back(std::string(phaseName(input.touch)) + " " +
                               std::to_string(static_cast<int>(input.at.x)) + " seen with " +
                               std::to_string(log.size()) + " handled");
                break;
            case Input::Kind::Key:
                seen.push_back(keyName(input.key));
                break;
            case Input::Kind::App:
                seen.push_back("app");
                break;
            case Input::Kind::Pointer:
                seen.push_back("pointer");
                break;
        }
    });
    // A point on the picture outside the button, so each phase adds one entry to the scene's log.
    h.tap(10, 20);
    press(Key::Space);
    h.engine().appEvent(AppEvent::Suspend);
    // The space key appears twice because its press and its release are separate inputs.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"began 10 seen with 0 handled",
                                        "ended 10 seen with 1 handled", "space", "space", "app"}));
}

}  // namespace
}  // namespace engine::testing
