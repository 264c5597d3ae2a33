// The keyboard focus moves among the places the hit query says would take a touch, and touches
// the focused one as a finger there would: never a list of its own.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

// A room-like scene: a picture whose regions take touches, under a button and a cover that
// takes the touches over half of the far region.
class RoomLike : public Scene {
  public:
    explicit RoomLike(std::vector<std::string>& log) : log_(log) {}
    void create(const Params&) override {
        Image& picture = engine().newImageRect(layer(), "picture", 0, 0, {1024, 600});
        const std::vector<Area> areas = {{{100, 300, 200, 200}, "the door"},
                                         {{600, 40, 300, 200}, "the window"},
                                         {{0, 0, 1024, 600}, "the floor"}};
        picture.setHitShape(
            {.takes = [](Vec2) { return true; }, .areas = [areas] { return areas; }});
        bind(picture, [this, areas](const TouchEvent& e) {
            for (const Area& a : areas) {
                if (e.x >= a.rect.left && e.x <= a.rect.right() && e.y >= a.rect.top &&
                    e.y <= a.rect.bottom()) {
                    log_.push_back(std::string(phaseName(e.phase)) + " " + a.name);
                    return true;
                }
            }
            return false;
        });
        Image& button = engine().newImageRect(layer(), "button", 40, 40, {100, 50});
        button.placeName = "the button";
        bind(button, [this](const TouchEvent& e) {
            log_.push_back(std::string(phaseName(e.phase)) + " the button");
            return true;
        });
        // Over the window's centre: its touch is taken beside it.
        Image& cover = engine().newImageRect(layer(), "cover", 700, 0, {300, 200});
        cover.placeName = "the cover";
        bind(cover, [](const TouchEvent&) { return true; });
        Image& gone = engine().newImageRect(layer(), "gone", 500, 500, {50, 50});
        gone.alpha = 0;
        bind(gone, [](const TouchEvent&) { return true; });
    }
    bool keyPressed(Key key) override {
        if (!holding || key != Key::Right) return false;
        log_.push_back("scene took right");
        return true;
    }
    bool holding = false;

  private:
    std::vector<std::string>& log_;
};

class PlaceFocusTest : public EngineTest {
  protected:
    PlaceFocusTest() {
        showScene<RoomLike>(room, [this] { return std::make_unique<RoomLike>(log); });
    }
    std::vector<std::string> log;
    RoomLike* room = nullptr;
};

TEST_F(PlaceFocusTest, MovesInReadingOrderAmongWhatTheHitQueryGivesATouch) {
    std::vector<std::string> names;
    for (const Place& place : h.engine().placeFocus().places()) {
        names.push_back(place.name);
        // Each place's point is one the hit query gives to that very object.
        EXPECT_EQ(h.engine().takerAt(place.point), place.owner) << place.name;
    }
    // The hidden object is no place; the floor's centre and the window's lie under others, so
    // each is found beside them.
    EXPECT_EQ(names, (std::vector<std::string>{"the button", "the window", "the cover", "the floor",
                                               "the door"}));

    EXPECT_EQ(focused(), "none");
    press(Key::Tab);
    EXPECT_EQ(focused(), "the button");
    press(Key::Down);
    press(Key::Right);
    EXPECT_EQ(focused(), "the cover");
    press(Key::BackTab);
    press(Key::Left);
    press(Key::Up);
    EXPECT_EQ(focused(), "the door");  // round from the first to the last
    press(Key::Tab);
    EXPECT_EQ(focused(), "the button");
}

TEST_F(PlaceFocusTest, EnterTouchesTheFocusedPlaceThroughTheDispatchAndTheOutlineIsItsOwn) {
    press(Key::Tab);
    press(Key::Tab);  // the window, whose centre the cover takes
    ASSERT_EQ(focused(), "the window");
    const std::vector<Quad>& outlines = h.engine().stage().outlines();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0], Quad::of({600, 40, 300, 200}));
    for (Key key : {Key::Enter, Key::Space}) {
        log.clear();
        press(key);
        EXPECT_EQ(log, (std::vector<std::string>{"began the window", "ended the window"}));
    }
    // A touch held on the button keeps it: Enter does not end it at the window.
    log.clear();
    h.engine().setFocus(h.engine().director().current()->layer().find("button"));
    press(Key::Enter);
    EXPECT_TRUE(log.empty());
    h.engine().setFocus(nullptr);
    // The reveal's outlines and the focus's are drawn together, and the focus's stays after.
    h.engine().setRevealing(true);
    EXPECT_GT(h.engine().stage().outlines().size(), 1u);
    h.engine().setRevealing(false);
    EXPECT_EQ(h.engine().stage().outlines().size(), 1u);
}

TEST_F(PlaceFocusTest, APointerMoveOrATouchHidesItAndOnlyAHidingMoveIsHeard) {
    std::vector<std::string> heard;
    h.engine().setInputObserver([&](const Input& input) {
        if (input.kind == Input::Kind::Pointer) heard.push_back("pointer");
    });
    h.engine().pointerMoved({10, 10});
    press(Key::Tab);
    h.engine().pointerMoved({20, 20});
    h.engine().pointerMoved({30, 30});
    EXPECT_EQ(focused(), "none");
    EXPECT_TRUE(h.engine().stage().outlines().empty());
    EXPECT_EQ(heard, std::vector<std::string>{"pointer"});

    press(Key::Tab);
    h.tap(60, 60);
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(log, (std::vector<std::string>{"began the button", "ended the button"}));
}

TEST_F(PlaceFocusTest, ASceneHoldingAKeyboardDragHearsTheKeysFirst) {
    press(Key::Tab);
    room->holding = true;
    press(Key::Right);
    EXPECT_EQ(log, std::vector<std::string>{"scene took right"});
    EXPECT_EQ(focused(), "the button");
    room->holding = false;
    press(Key::Right);
    EXPECT_EQ(focused(), "the window");
}

TEST_F(PlaceFocusTest, ItLeavesWithItsPlaceAndNothingIsAPlaceInAVideo) {
    press(Key::Tab);
    h.engine().director().gotoScene("Test");  // the same room afresh, cross-faded
    EXPECT_EQ(focused(), "none");
    h.advance(kCrossFadeMs + 20);
    EXPECT_TRUE(h.engine().stage().outlines().empty());
    h.video().play("film.mp4", [] {});
    EXPECT_TRUE(h.engine().placeFocus().places().empty());
    press(Key::Tab);
    EXPECT_EQ(focused(), "none");
}

// One object whose two areas share a name (two shelves, both "a shelf"), and a third area.
class Shelves : public Scene {
  public:
    void create(const Params&) override {
        Image& shelves = engine().newImageRect(layer(), "shelves", 0, 300, {1024, 100});
        const std::vector<Area> areas = {{{100, 300, 100, 100}, "a shelf"},
                                         {{400, 300, 100, 100}, "a shelf"},
                                         {{700, 300, 100, 100}, "the cupboard"}};
        shelves.setHitShape(
            {.takes = [](Vec2) { return true; }, .areas = [areas] { return areas; }});
        bind(shelves, [](const TouchEvent&) { return true; });
    }
};

// Tab goes through each of the two once and on to the next place, never back and forth
// between them.
TEST_F(EngineTest, TwoAreasOfOneNameAreEachFocusedOnceARound) {
    Shelves* shelves = nullptr;
    showScene<Shelves>(shelves, [] { return std::make_unique<Shelves>(); });
    std::vector<std::size_t> visited;
    for (int i = 0; i < 4; ++i) {
        press(Key::Tab);
        const std::optional<Place> place = h.engine().placeFocus().current();
        ASSERT_TRUE(place);
        visited.push_back(place->area);
    }
    EXPECT_EQ(visited, (std::vector<std::size_t>{0, 1, 2, 0}));
}

}  // namespace
}  // namespace engine::testing
