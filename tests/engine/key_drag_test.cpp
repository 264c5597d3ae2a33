// Drags by keys: the touch phases they hand to the object, the held kind and its way back, what
// a real finger does to a hold, and when the keys are not the drag's.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

TEST(NearestToward, TakesTheNearestPlaceThatWayCountingWhatLiesAcrossTwice) {
    const std::vector<Vec2> places = {{100, 0}, {60, 40}, {0, 100}, {-100, 0}, {200, 10}};
    const struct {
        Vec2 from;
        Direction direction;
        std::optional<Vec2> nearest;
    } cases[] = {
        {{0, 0}, Direction::Right, Vec2{100, 0}},  // 60 + 2 x 40 is farther
        {{0, 0}, Direction::Left, Vec2{-100, 0}},
        {{0, 0}, Direction::Down, Vec2{0, 100}},  // 100 beats 40 + 2 x 60
        {{0, 0}, Direction::Up, std::nullopt},    // nothing above
        {{100, 0}, Direction::Right, Vec2{200, 10}},
        {{200, 10}, Direction::Right, std::nullopt},
        {{100, 0}, Direction::Up, std::nullopt},  // its own place is not a way on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " " +
                     std::to_string(static_cast<int>(c.direction)));
        EXPECT_EQ(nearestToward(c.from, c.direction, places), c.nearest);
    }
}

class KeyDragTest : public EngineTest {
  protected:
    // A box centred at (100, 100) the drag kit drags, logging its phases; a finger's touches are
    // heard by the input observer.
    KeyDragTest() : piece(box(scenes(), 50, 50, 100, 100)) {
        piece.name = "piece";
        h.engine().makeDraggable(
            piece, {.onPress = [this](Node&) { log.push_back("press"); },
                    .onRelease = [this](Node& n) { log.push_back("release " + at(n)); }});
        piece.setListening(true);
        h.engine().setInputObserver([this](const Input& input) {
            if (input.kind == Input::Kind::Touch) log.push_back("heard a touch");
        });
    }
    static std::string at(const Node& node) {
        return std::to_string(static_cast<int>(node.x)) + "," +
               std::to_string(static_cast<int>(node.y));
    }
    // Held: the arrows walk a row of places 100 apart.
    void makeHeld() {
        h.engine().makeKeyDraggable(
            piece, {.held = true, .step = [](Vec2 f, Direction d) {
                        return nearestToward(f, d, {{100, 100}, {200, 100}, {300, 100}});
                    }});
    }
    Image& piece;
    std::vector<std::string> log;
};

TEST_F(KeyDragTest, AHeldObjectIsPickedUpMovedPlaceByPlaceAndLetGoByEnter) {
    makeHeld();
    EXPECT_TRUE(h.engine().keyDragPress(piece));
    EXPECT_EQ(h.engine().keyHeld(), &piece);
    EXPECT_TRUE(h.engine().keyDragMove(piece, Direction::Right));
    EXPECT_TRUE(h.engine().keyDragMove(piece, Direction::Right));
    EXPECT_EQ(at(piece), "300,100");
    // No place further on, nor above: it stays, and the arrow is still the drag's.
    EXPECT_TRUE(h.engine().keyDragMove(piece, Direction::Right));
    EXPECT_TRUE(h.engine().keyDragMove(piece, Direction::Up));
    EXPECT_TRUE(h.engine().keyDragPress(piece));
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
    EXPECT_EQ(h.engine().focus(), nullptr);
    // The object's own phases, and none of them heard again as a finger's.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release 300,100"}));
}

TEST_F(KeyDragTest, EscapePutsAHeldObjectBackAndARealTouchLetsGoFirst) {
    makeHeld();
    EXPECT_FALSE(h.engine().keyDragBack());  // nothing held
    h.engine().keyDragPress(piece);
    h.engine().keyDragMove(piece, Direction::Right);
    EXPECT_TRUE(h.engine().keyDragBack());
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release 100,100"}));
    log.clear();
    h.engine().keyDragPress(piece);
    h.engine().keyDragMove(piece, Direction::Right);
    // A finger elsewhere: the keys let go where they were, then the finger's touch is its own.
    h.tap(500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "heard a touch", "release 200,100",
                                             "heard a touch"}));
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
}

TEST_F(KeyDragTest, AnArrowIsAWholeDragFromTheGripToTheStep) {
    std::vector<std::string> phases;
    Image& ring = box(scenes(), 300, 0, 200, 200);  // centre (400, 100)
    ring.setTouchHandler([&](const TouchEvent& e) {
        phases.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(int(e.x)));
        return false;
    });
    ring.setListening(true);
    const auto step = [](Vec2 f, Direction d) {
        return Vec2{f.x + (d == Direction::Left ? -10 : 10), f.y};
    };
    h.engine().makeKeyDraggable(ring, {.grip =
                                           [] {
                                               return Vec2{400, 10};
                                           },
                                       .step = step,
                                       .said = [] { return std::string("turned"); }});
    std::vector<std::string> said;
    h.engine().setKeyDragListener([&](const std::string& words) { said.push_back(words); });
    EXPECT_TRUE(h.engine().keyDragMove(ring, Direction::Left));
    EXPECT_EQ(phases, (std::vector<std::string>{"began 400", "moved 390", "ended 390"}));
    EXPECT_EQ(said, (std::vector<std::string>{"turned"}));  // after the touch, for the voice
    // Up and down are not a horizontal drag's; Enter picks nothing up.
    EXPECT_FALSE(h.engine().keyDragMove(ring, Direction::Up));
    EXPECT_FALSE(h.engine().keyDragPress(ring));
    EXPECT_EQ(phases.size(), 3u);
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
}

TEST_F(KeyDragTest, KeysDoNotDragWhatTakesNoTouchOrWhileAFingerIsDown) {
    makeHeld();
    piece.alpha = 0;
    EXPECT_FALSE(h.engine().keyDragPress(piece));
    piece.alpha = 1;
    h.engine().stopDragging(piece);
    EXPECT_FALSE(h.engine().keyDragPress(piece));  // no drag kit, no handler: nothing to drag
    h.engine().makeDraggable(piece, {});
    h.touch(TouchPhase::Began, 100, 100);
    EXPECT_FALSE(h.engine().keyDragPress(piece));
    h.touch(TouchPhase::Ended, 100, 100);
    EXPECT_TRUE(h.engine().keyDragPress(piece));
}

}  // namespace
}  // namespace engine::testing
