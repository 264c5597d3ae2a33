// The trail's moments of impatience: the butterflies and the piece in the hand, the jigsaw coming
// in from the briefcase, the wheel puzzle's dial opening, and the obstacles' entrances (the
// drifting piece, the pool's words, the shaking shed door, the opening gate).

#include "overlay/layout.hpp"
#include "touch_sweep.hpp"
#include "trail/hand_butterfly.hpp"
#include "trail/obstacle_regions.hpp"
#include "trail/puzzle_layout.hpp"
#include "trail/regions.hpp"
#include "trail/wheel_puzzle.hpp"

namespace game_test {
// Named rather than anonymous: the folder's tests compile as one unit.
namespace trail_moments {

constexpr const char* kRoom = "TestRoom";
constexpr const char* kMonarch = "Butterflies/Monarch_00000.png";
constexpr const char* kMoneyButterfly = "Butterflies/MoneyButterfly_00000.png";
constexpr const char* kHandButterfly = "Butterflies/HandButterfly_00000.png";
constexpr const char* kNessa = "TrailImages/NessaPathA.png";

void arrive(GameHarness& game, const char* scene) {
    game.gotoScene(scene);
}

// Chosen in a bare room, then on to `scene`: the choice holds there.
void arriveWith(GameHarness& game, const char* item, const char* scene) {
    game.standIn(kRoom);
    game.gotoScene(kRoom);
    choose(game, item);
    game.gotoScene(scene);
}

void tapAt(GameHarness& game, engine::Vec2 point) {
    game.tap(point.x, point.y);
}

// The first map piece chosen in the briefcase of a bare room: the jigsaw cross-fades in.
void openTheJigsaw(GameHarness& game) {
    game.standIn(kRoom);
    game.gotoScene(kRoom);
    game.services().store.addVariable("MapAPiece4");
    choose(game, "PuzzleA");
}

const std::vector<Moment>& moments() {
    static const std::vector<Moment> table{
        // The butterflies set off at once on flights of 1000 to 3000 ms, on their own clocks.
        {.name = "NessaWhileTheButterfliesSetOff",
         .setUp = [](GameHarness& game) { arrive(game, "PathANessa"); },
         .entranceMs = 1000,
         .control = sceneObject(kNessa),
         .settleMs = 1500,
         .onItsOwn = {kMonarch}},
        {.name = "TheMoneyButterflyOnItsFirstFlight",
         .setUp = [](GameHarness& game) { arrive(game, "PathAMoney"); },
         .entranceMs = 1000,
         .control = sceneObject(kMoneyButterfly),
         .settleMs = 1500,
         .onItsOwn = {kMonarch, kMoneyButterfly}},
        // The piece fades in over 1000 ms from the touch on the butterfly; the hint after the
        // take comes 4000 ms later.
        {.name = "ThePieceInTheHandWhileItComesOutOfTheButterfly",
         .setUp =
             [](GameHarness& game) {
                 arrive(game, trail::kHandButterflyScene);
                 game.advance(100);
                 tapAt(game, {trail::kHandButterflyX, trail::kHandButterflyY});
             },
         .entranceMs = 1000,
         .control = sceneObject(trail::kFirstPiece),
         .settleMs = 5500},
        // The cross-fade takes 500 ms; the briefcase's words about the piece fade in until
        // 1350 ms.
        {.name = "TheJigsawsExitWhileItComesInFromTheBriefcase",
         .setUp = openTheJigsaw,
         .entranceMs = 1350,
         .control = sceneObject(trail::kExitButton),
         .settleMs = 1500},
        // The screwdriver opens the dial over 500 ms; the spin takes 3400 ms.
        {.name = "TheSpinButtonWhileTheDialOpens",
         .setUp =
             [](GameHarness& game) {
                 arriveWith(game, "screwDriver", trail::kWheelPuzzle);
                 tapAt(game, {100, 300});
             },
         .entranceMs = 500,
         .control = sceneObject(trail::kOuterWheel),
         .settleMs = 5000,
         .at = middleOf(trail::kSpinButton)},
        // Piece 9 drifts from the moment the dunes come in.
        {.name = "ThePoolPieceWhileItDrifts",
         .setUp = [](GameHarness& game) { arrive(game, "PathBA"); },
         .entranceMs = 1000,
         .control = sceneObject(trail::kPoolPiece),
         .settleMs = 1500},
        // The pool's words fade in until 850 ms; the shovel's retrieval takes 7500 ms.
        {.name = "ThePoolWithTheShovelWhileItsWordsFadeIn",
         .setUp = [](GameHarness& game) { arriveWith(game, "shovel", "PathBAPool"); },
         .entranceMs = 850,
         .control = sceneObject(trail::kPoolPicture),
         .settleMs = 9000},
        // A blow shakes the door out and back over 100 ms; the next blow shakes it harder.
        {.name = "TheShedDoorWhileItShakes",
         .setUp =
             [](GameHarness& game) {
                 arrive(game, "PathEB");
                 tapAt(game, middleOf(trail::kShedDoor));
             },
         .entranceMs = 100,
         .control = sceneObject(trail::kShedPicture),
         .settleMs = 300,
         .at = middleOf(trail::kShedDoor)},
        // Solved, the gate fades open over 3000 ms after 100 ms; beyond it the wind blows a
        // piece through PathG for 4710 ms.
        {.name = "TheWayThroughWhileTheGateOpens",
         .setUp =
             [](GameHarness& game) {
                 game.services().store.addVariable("openGateF");
                 arrive(game, "PathF");
             },
         .entranceMs = 3100,
         .control = upperShown(trail::kGatePicture, trail::kOpenGatePicture),
         .settleMs = 6000,
         .at = middleOf(trail::kOpenGateWay)},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Trail, EarlyTouch, ::testing::ValuesIn(moments()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace trail_moments
}  // namespace game_test
