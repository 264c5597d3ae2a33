// The wheel puzzle: when the wheels count as lined up, the remarks after the spins that do not
// win, the items that open the dial or get in the way, and the win that opens the gate.

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "trail/puzzle_layout.hpp"
#include "trail/wheel_puzzle.hpp"

namespace {

constexpr const char* kSpinSound = "SpinWheel.wav";
constexpr double kSpinMs = 3400;
const engine::Vec2 kSpin{513, 368};

constexpr const char* kRandom = "I think the numbers need to match up but this seems random.";
constexpr const char* kCoupled =
    "The numbers now spin the same direction but they are not lined up.";
constexpr const char* kScrews = "I see some screws on the dial....maybe I have something for that.";
constexpr const char* kLineUp = "Hmmmm....maybe I can line up the numbers first.";
constexpr const char* kDamn =
    "Damn!  This is just random and a waste of time.  Maybe someone\nknows how to beat this.";
constexpr const char* kAllDay =
    "Seriously...I could do this all day. Maybe someone else knows\nhow to get this to work.";
constexpr const char* kShovel = "No...I don't think the shovel would help here.";

class WheelPuzzleTest : public trail_test::TrailTest {
  public:
    WheelPuzzleTest() {
        game.standIn("PathF");
        arrive(trail::kWheelPuzzle);
    }
    engine::Node& outer() { return game.node(trail::kOuterWheel); }
    engine::Node& inner() { return game.node(trail::kInnerWheel); }

    // A touch on the outer wheel's ring at the angle `from` (-90 is the top), dragged round it by
    // `degrees` clockwise.
    void turnOuterWheel(double degrees, double from = -90) {
        const auto onRing = [](double angle) {
            const double a = angle * std::numbers::pi / 180;
            return engine::Vec2{trail::kWheelCentreX + 255 * std::cos(a),
                                trail::kWheelCentreY + 255 * std::sin(a)};
        };
        std::vector<engine::Vec2> path;
        for (int step = 0; step <= 10; ++step) path.push_back(onRing(from + degrees * step / 10));
        h().drag(path, 300);
    }
    // Taps the spin button and waits for the spin to end; the text shown then.
    std::string spinOnce() {
        game.tap(kSpin.x, kSpin.y);
        game.advance(kSpinMs);
        return text();
    }
    void openDial() {
        choose("screwDriver");
        game.tap(100, 300);
        game.advance(600);
    }
};

TEST(WheelLinedUp, TheRemaindersMayDifferByTenWithoutWrappingAtTheSeam) {
    const struct {
        double outer, inner;
        bool linedUp;
    } cases[] = {
        {40, 45, true},  {55, 45, true},    {34, 45, false},   {56, 45, false},
        {45, 45, true},  {405, 45, true},   {-315, 45, false}, {358, 2, false},
        {5, -355, true}, {765, -675, true}, {-5, 0, true},     {45, 45 + 1080, true},
        {0, 360, true},  {10, 0, true},     {10.5, 0, false},  {-5, 356, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trail::linedUp(c.outer, c.inner), c.linedUp) << c.outer << " / " << c.inner;
    }
}

TEST_F(WheelPuzzleTest, OpeningThePuzzleIsRecordedAndTheWheelsStartApart) {
    EXPECT_TRUE(recorded("wheelPathF"));
    EXPECT_EQ(outer().rotation, 0);
    EXPECT_EQ(inner().rotation, 45);
}

TEST_F(WheelPuzzleTest, TheOuterWheelFollowsTheFingerRoundItsCentre) {
    turnOuterWheel(40);
    EXPECT_NEAR(outer().rotation, 40, 1e-9);
    turnOuterWheel(-60);
    EXPECT_NEAR(outer().rotation, -20, 1e-9);
    // Across the left of the centre the finger's angle jumps from -180 to 180, and the rule
    // counts that as a whole turn: the wheel looks the same, its rotation is 360 more.
    turnOuterWheel(-100);
    EXPECT_NEAR(outer().rotation, -120 + 360, 1e-9);
    EXPECT_EQ(inner().rotation, 45);
    EXPECT_EQ(played(kSpinSound), 0);  // a turn that began on the ring spins nothing
}

TEST_F(WheelPuzzleTest, ACoupledSpinStartedLinedUpWinsAfterItsFullTurn) {
    for (const double turned : {40.0, 55.0, 34.0, 56.0}) {
        services().store.resetVariables();
        arrive(trail::kWheelPuzzle);
        openDial();
        turnOuterWheel(turned);
        game.engine().random().force(1200);
        game.engine().random().force(1000);
        game.tap(kSpin.x, kSpin.y);
        game.advance(kSpinMs - 20);
        EXPECT_EQ(game.scene(), trail::kWheelPuzzle) << turned;
        EXPECT_FALSE(recorded("openGateF")) << turned;
        game.advance(20);
        const bool wins = turned == 40 || turned == 55;
        EXPECT_EQ(recorded("openGateF"), wins) << turned;
        EXPECT_EQ(game.scene(), wins ? "PathF" : trail::kWheelPuzzle) << turned;
        // Coupled, both wheels turned by the same draw.
        if (!wins) {
            EXPECT_NEAR(inner().rotation - outer().rotation, 45 - turned, 1e-9) << turned;
        }
    }
}

TEST(WheelKeyTurn, TurnsToWhereTheNumbersNextFaceTheInnerWheelsOneNumberOn) {
    using enum engine::Direction;
    const struct {
        double outer, inner;
        engine::Direction direction;
        double turn;
    } cases[] = {
        {0, 45, Right, 15},     {15, 45, Right, 30},        {0, 45, Left, -15},
        {-15, 45, Left, -30},   {45, 45, Right, 30},        {45, 45, Left, -30},
        {40, 45, Right, 5},     {40, 45, Left, -25},        {405, 45, Right, 30},
        {45, -1255, Left, -10}, {45 + 1e-9, 45, Left, -30},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(trail::keyTurn(c.outer, c.inner, c.direction), c.turn, 1e-6)
            << c.outer << " / " << c.inner << (c.direction == Right ? " right" : " left");
    }
    // What the voice says after a turn: the inner number the outer 1 faces.
    EXPECT_EQ(trail::facingWords(45, 45), "outer 1 faces inner 1");
    EXPECT_EQ(trail::facingWords(-15, 45), "outer 1 faces inner 11");
    EXPECT_EQ(trail::facingWords(15 + 360, 45 - 1080), "outer 1 faces inner 12");
    EXPECT_EQ(trail::facingWords(105, 45), "outer 1 faces inner 3");
}

// By keys the outer wheel turns as a finger on its ring would turn it, so the dial's own rules
// hold: the first touch on it opens the dial with the screwdriver chosen, and a spin lined up
// by keys wins.
TEST_F(WheelPuzzleTest, ByKeysTheOuterWheelTurnsByANumberAndCanBeLinedUpToWin) {
    using enum engine::Key;
    ASSERT_TRUE(game.focusOn(outer()));
    game.press(Right);
    EXPECT_NEAR(outer().rotation, 15, 1e-9);
    choose("screwDriver");
    ASSERT_TRUE(game.focusOn(outer()));
    game.press(Left);
    EXPECT_NEAR(outer().rotation, -15, 1e-9);
    game.advance(600);
    EXPECT_EQ(game.node(trail::kOpenedDial).alpha, 1);
    std::string said;
    game.engine().setKeyDragListener([&](const std::string& words) { said = words; });
    game.press(Right);
    EXPECT_EQ(said, "outer 1 faces inner 12");
    game.press(Right);
    EXPECT_NEAR(outer().rotation, 45, 1e-9);
    EXPECT_EQ(said, "outer 1 faces inner 1");
    // Up and down are not the ring's: the focus moves on.
    game.press(Down);
    ASSERT_TRUE(game.engine().placeFocus().current());
    EXPECT_NE(game.engine().placeFocus().current()->owner, &outer());
    EXPECT_NEAR(outer().rotation, 45, 1e-9);
    EXPECT_EQ(played(kSpinSound), 0);
    game.tap(kSpin.x, kSpin.y);
    game.advance(kSpinMs);
    EXPECT_TRUE(recorded("openGateF"));
}

TEST_F(WheelPuzzleTest, WithoutTheDialOpenNoSpinWinsAndTheWheelsTurnApart) {
    turnOuterWheel(45);  // in line, for what it is worth
    game.engine().random().force(1100);
    game.engine().random().force(1300);
    spinOnce();
    EXPECT_FALSE(recorded("openGateF"));
    EXPECT_NEAR(outer().rotation, 45 + 1100, 1e-9);
    EXPECT_NEAR(inner().rotation, 45 - 1300, 1e-9);
    EXPECT_EQ(played("buzzer.WAV"), 1);
}

TEST_F(WheelPuzzleTest, TheRemarksAfterFailedSpinsFollowTheCounter) {
    const std::vector<std::string> withNothing = {"", kRandom, "", kLineUp, kDamn, kAllDay, "", ""};
    for (const std::string& remark : withNothing) EXPECT_EQ(spinOnce(), remark);

    // Holding the screwdriver without using it: the screws, from the third spin on.
    services().inventory.addObject("screwDriver");
    arrive(trail::kWheelPuzzle);
    for (const std::string& remark :
         std::vector<std::string>{"", kRandom, kScrews, kScrews, kScrews}) {
        EXPECT_EQ(spinOnce(), remark);
    }

    // The dial opened: the coupled remark, nothing, the hint to line up, and round again.
    arrive(trail::kWheelPuzzle);
    openDial();
    for (const std::string& remark :
         std::vector<std::string>{"", kCoupled, "", kLineUp, kCoupled, "", kLineUp, kCoupled}) {
        EXPECT_EQ(spinOnce(), remark);
    }
}

// Where each object comes in the stage's drawing, from the bottom.
std::size_t drawnAt(const engine::Node& node, const engine::Group& from) {
    std::size_t seen = 0;
    std::function<bool(const engine::Group&)> walk = [&](const engine::Group& group) {
        for (const auto& child : group.children()) {
            if (child.get() == &node) return true;
            ++seen;
            if (child->kind() == engine::NodeKind::Group &&
                walk(static_cast<const engine::Group&>(*child))) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(walk(from)) << node.name << " is not on the stage";
    return seen;
}

TEST_F(WheelPuzzleTest, ARemarkLiesOnAGroundOverTheRingsThatGoesWithItAndTakesNoTouch) {
    spinOnce();
    ASSERT_EQ(spinOnce(), kRandom);
    game.advance(900);  // faded in
    const engine::Group& stage = game.engine().stage().root();
    engine::Node* ground = h().find(trail::kRemarkGround);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->alpha, 1);
    const std::size_t groundAt = drawnAt(*ground, stage);
    EXPECT_LT(drawnAt(outer(), stage), groundAt);
    EXPECT_LT(drawnAt(inner(), stage), groundAt);
    for (const engine::Node* words : h().findAll(kRandom)) {
        EXPECT_GT(drawnAt(*words, stage), groundAt);
    }

    // A turn that begins on the ring under the ground turns the wheel, and takes the remark and
    // its ground away.
    const double before = outer().rotation;
    turnOuterWheel(40, -149);
    EXPECT_NEAR(outer().rotation, before + 40, 1e-6);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(h().find(trail::kRemarkGround), nullptr);
}

// Every text the puzzle shows fits the lines and the characters its dial keeps clear for it.
TEST(WheelRemarks, FitTheRoomTheDialKeepsForThem) {
    for (const std::string remark :
         {kRandom, kCoupled, kScrews, kLineUp, kDamn, kAllDay, kShovel}) {
        int lines = 0;
        std::size_t from = 0;
        for (std::size_t end = 0; end != std::string::npos; from = end + 1, ++lines) {
            end = remark.find('\n', from);
            const std::size_t length = (end == std::string::npos ? remark.size() : end) - from;
            EXPECT_LE(length, static_cast<std::size_t>(trail::kRemarkCharacters)) << remark;
        }
        EXPECT_LE(lines, trail::kRemarkLines) << remark;
    }
}

TEST(WheelRemarks, CoupledLateTheLastRemarksStillFollow) {
    // Reached only with the counter past 4 before the dial was opened.
    EXPECT_EQ(trail::remarkAfter(5, true, true).text, kDamn);
    EXPECT_EQ(trail::remarkAfter(6, true, true).text, kAllDay);
    EXPECT_EQ(trail::remarkAfter(7, true, true).text, "");
    EXPECT_EQ(trail::remarkAfter(7, true, true).failedSpins, 7);
}

TEST_F(WheelPuzzleTest, TheShovelAnswersEveryTouchOnTheDialAndSpinsNothing) {
    choose("shovel");
    for (const engine::Vec2 at : {kSpin, engine::Vec2{100, 300}}) {
        game.tap(at.x, at.y);
        EXPECT_EQ(text(), kShovel);
        EXPECT_NE(h().find(trail::kRemarkGround), nullptr);
    }
    game.advance(kSpinMs);
    EXPECT_EQ(played(kSpinSound), 0);
    EXPECT_EQ(outer().rotation, 0);
}

TEST_F(WheelPuzzleTest, TheSpinButtonDoesNothingWhileTheWheelsSpin) {
    game.engine().random().force(1000);
    game.engine().random().force(1000);
    game.tap(kSpin.x, kSpin.y);
    game.advance(1000);
    game.tap(kSpin.x, kSpin.y);
    game.advance(kSpinMs);
    EXPECT_EQ(played(kSpinSound), 1);
    EXPECT_EQ(played("buzzer.WAV"), 1);
    EXPECT_NEAR(outer().rotation, 1000, 1e-9);
    // Idle again, it spins.
    game.tap(kSpin.x, kSpin.y);
    EXPECT_EQ(played(kSpinSound), 2);
}

TEST_F(WheelPuzzleTest, TheSpinButtonIsOnlyItsRegion) {
    for (const engine::Vec2 at : {engine::Vec2{470, 368}, engine::Vec2{513, 402},
                                  engine::Vec2{556, 368}, engine::Vec2{513, 335}}) {
        game.tap(at.x, at.y);
    }
    EXPECT_EQ(played(kSpinSound), 0);
    game.tap(471, 336);
    EXPECT_EQ(played(kSpinSound), 1);
}

TEST_F(WheelPuzzleTest, TheExitLeadsBackToTheGateWithTheBriefcaseShut) {
    choose("shovel");
    game.tap(100, 300);
    game.tap(trail::kExitLeft + 30, trail::kExitTop + 30);
    EXPECT_EQ(game.scene(), "PathF");
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(services().inventory.isOpen());
    EXPECT_FALSE(recorded("openGateF"));
}

}  // namespace
