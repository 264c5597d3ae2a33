// Drags by keys: the touch phases they hand to the object, the held kind and its way back, what
// a real finger does to a hold, and when the keys are not the drag's.

#include <gtest/gtest.h>

#include <memory>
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

// A scene with a piece the drag kit drags, held by keys along a row of three places, and a ring
// each arrow turns once; both log the phases they get.
class Puzzle : public Scene {
  public:
    explicit Puzzle(std::vector<std::string>& log) : log_(log) {}
    void create(const Params&) override {
        piece = &engine().newImageRect(layer(), "piece", 50, 50, {100, 100});  // centre 100,100
        piece->placeName = "the piece";
        draggable(*piece, {.onPress = [this](Node&) { log_.push_back("press"); },
                           .onRelease = [this](Node& n) { log_.push_back("release " + at(n)); }});
        engine().makeKeyDraggable(
            *piece, {.held = true,
                     .step =
                         [](Vec2 from, Direction d) {
                             return nearestToward(from, d, {{100, 100}, {200, 100}, {300, 100}});
                         },
                     .said = [](Vec2 to) { return "to " + std::to_string(int(to.x)); }});
        ring = &engine().newImageRect(layer(), "ring", 300, 300, {200, 200});  // centre 400,400
        ring->placeName = "the ring";
        bind(*ring, [this](const TouchEvent& e) {
            log_.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(int(e.x)));
            if (e.phase == TouchPhase::Began) engine().setFocus(ring);
            return false;
        });
        engine().makeKeyDraggable(
            *ring, {.grip =
                        [] {
                            return Vec2{400, 310};
                        },
                    .step =
                        [](Vec2 f, Direction d) {
                            return Vec2{f.x + (d == Direction::Left ? -10 : 10), f.y};
                        }});
    }
    static std::string at(const Node& node) {
        return std::to_string(static_cast<int>(node.x)) + "," +
               std::to_string(static_cast<int>(node.y));
    }
    Image* piece = nullptr;
    Image* ring = nullptr;

  private:
    std::vector<std::string>& log_;
};

class KeyDragTest : public EngineTest {
  protected:
    KeyDragTest() {
        showScene<Puzzle>(puzzle, [this] { return std::make_unique<Puzzle>(log); });
        // A finger's touches are heard by the input observer; the keys' own are not.
        h.engine().setInputObserver([this](const Input& input) {
            if (input.kind == Input::Kind::Touch) log.push_back("heard a touch");
        });
        h.engine().setKeyDragListener([this](const std::string& words) { said.push_back(words); });
    }
    std::vector<std::string> log, said;
    Puzzle* puzzle = nullptr;
};

TEST_F(KeyDragTest, AHeldObjectIsPickedUpMovedPlaceByPlaceAndLetGoByEnter) {
    press(Key::Tab);
    ASSERT_EQ(focused(), "the piece");
    press(Key::Enter);
    EXPECT_EQ(h.engine().keyHeld(), puzzle->piece);
    press(Key::Right);
    press(Key::Right);
    EXPECT_EQ(Puzzle::at(*puzzle->piece), "300,100");
    // No place further on, nor above: it stays; Tab leaves the focus on what is held.
    press(Key::Right);
    press(Key::Up);
    press(Key::Tab);
    EXPECT_EQ(focused(), "the piece");
    press(Key::Space);
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
    EXPECT_EQ(h.engine().focus(), nullptr);
    // The object's own phases, none of them heard again as a finger's; a word at each move.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release 300,100"}));
    EXPECT_EQ(said, (std::vector<std::string>{"to 200", "to 300"}));
}

TEST_F(KeyDragTest, EscapePutsAHeldObjectBackAndARealTouchLetsGoFirst) {
    press(Key::Tab);
    press(Key::Enter);
    press(Key::Right);
    press(Key::Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release 100,100"}));
    EXPECT_EQ(said, (std::vector<std::string>{"to 200", "to 100"}));
    log.clear();
    press(Key::Enter);
    press(Key::Right);
    // A finger elsewhere: the keys let go where they were, then the finger's touch is its own.
    h.tap(700, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "heard a touch", "release 200,100",
                                             "heard a touch"}));
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
}

TEST_F(KeyDragTest, AnArrowIsAWholeDragFromTheGripToTheStep) {
    press(Key::Tab);
    press(Key::Tab);
    ASSERT_EQ(focused(), "the ring");
    press(Key::Left);
    EXPECT_EQ(log, (std::vector<std::string>{"began 400", "moved 390", "ended 390"}));
    // Up and down are not a horizontal drag's: the focus moves on; Enter picks nothing up, but
    // touches the ring as the focus does.
    press(Key::Down);
    EXPECT_EQ(focused(), "the piece");
    press(Key::Up);
    press(Key::Enter);
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(KeyDragTest, KeysDoNotDragWhatAFingerCouldNotTakeThere) {
    press(Key::Tab);
    // Covered at its centre, the piece is touched where the focus finds it, not dragged.
    Image& cover = h.engine().newImageRect(puzzle->layer(), "cover", 90, 90, {20, 20});
    cover.setTouchHandler([](const TouchEvent&) { return true; });
    cover.setListening(true);
    press(Key::Enter);
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release 100,100"}));
    cover.removeSelf();
    log.clear();
    // A finger down keeps its touch.
    h.touch(TouchPhase::Began, 400, 400);
    press(Key::Enter);
    EXPECT_EQ(h.engine().keyHeld(), nullptr);
    h.touch(TouchPhase::Ended, 400, 400);
    press(Key::Tab);
    press(Key::Enter);
    EXPECT_EQ(h.engine().keyHeld(), puzzle->piece);
}

}  // namespace
}  // namespace engine::testing
