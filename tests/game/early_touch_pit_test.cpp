// The pit's moments of impatience: a plaque read while the other's arrow still turns in, an arrow
// taken as it comes up, the key's picture changing under a plaque, the planks sliding out of the
// dark, and the staged rooms touched while their pictures still fade.

#include "pit/choice_room.hpp"
#include "pit/doors_room.hpp"
#include "pit/regions.hpp"
#include "touch_sweep.hpp"

namespace game_test {
// Named rather than anonymous: the folder's tests compile as one unit.
namespace pit_moments {

constexpr const char* kLeftArrow = "leftArrow";
constexpr const char* kRightArrow = "rightArrow";
// The plaques bring their arrows up: the left over 600 ms, the right over 300 ms.
constexpr double kLeftArrowMs = 600, kRightArrowMs = 300;
// An arrow's way is an instant switch, to a revelation room or to a cut-scene that waits
// 1500 ms without its film; the room after it cross-fades in with words that take 850 ms.
constexpr double kArrowSettleMs = 3500;
// A staged room's step fades its pictures over 2000 ms.
constexpr double kStepMs = 2000;

void arrive(GameHarness& game, const char* scene) {
    game.gotoScene(scene);
}

void tapIn(GameHarness& game, const pit::Region& region) {
    const engine::Vec2 point = middleOf(region);
    game.tap(point.x, point.y);
}

// In a place of choice, with the plaque read.
std::function<void(GameHarness&)> afterReading(const char* scene, pit::Region plaque) {
    return [scene, plaque](GameHarness& game) {
        arrive(game, scene);
        tapIn(game, plaque);
    };
}

// The touch goes to the `other` plaque while the read one's arrow comes.
Moment otherPlaque(const char* name, const char* scene, const char* picture, pit::Region read,
                   double ms, pit::Region other) {
    return {.name = name,
            .setUp = afterReading(scene, read),
            .entranceMs = ms,
            .control = sceneObject(picture),
            .settleMs = 1500,
            .at = middleOf(other)};
}

Moment risingArrow(const char* name, const char* scene, pit::Region plaque, const char* arrow,
                   double ms) {
    return {.name = name,
            .setUp = afterReading(scene, plaque),
            .entranceMs = ms,
            .control = sceneObject(arrow),
            .settleMs = kArrowSettleMs};
}

// A staged room after `steps` touches: touched again while that step's fades run.
Moment stagedStep(const char* name, const char* scene, int steps, const char* lower,
                  const char* upper, double settleMs) {
    return {.name = name,
            .setUp =
                [scene, steps](GameHarness& game) {
                    arrive(game, scene);
                    for (int step = 0; step < steps; ++step) {
                        game.advance(kStepMs + 200);
                        game.tap(512, 300);
                    }
                },
            .entranceMs = steps > 0 ? kStepMs : 500,
            .control = upperShown(lower, upper),
            .settleMs = settleMs};
}

const std::vector<Moment>& moments() {
    using namespace pit;
    static const std::vector<Moment> table{
        otherPlaque("TheBlueLadderPlaqueWhileTheRedArrowComesUp", "PitB", "Pit/PitB.jpg",
                    kRedLadderPlaque, kLeftArrowMs, kBlueLadderPlaque),
        otherPlaque("TheRedLadderPlaqueWhileTheBlueArrowComesUp", "PitB", "Pit/PitB.jpg",
                    kBlueLadderPlaque, kRightArrowMs, kRedLadderPlaque),
        risingArrow("TheRedArrowWhileItComesUp", "PitB", kRedLadderPlaque, kLeftArrow,
                    kLeftArrowMs),
        otherPlaque("TheRightPoolPlaqueWhileTheLeftArrowComesUp", "PitE", "Pit/PitE.jpg",
                    kLeftPoolPlaque, kLeftArrowMs, kRightPoolPlaque),
        otherPlaque("TheLeftPoolPlaqueWhileTheRightArrowComesUp", "PitE", "Pit/PitE.jpg",
                    kRightPoolPlaque, kRightArrowMs, kLeftPoolPlaque),
        risingArrow("TheRightPoolArrowWhileItComesUp", "PitE", kRightPoolPlaque, kRightArrow,
                    kRightArrowMs),
        // The planks slide down out of the dark over 1200 ms, the dark lifting after 100 ms.
        {.name = "ALeftPlankPlaqueWhileThePlanksSlideIn",
         .setUp = [](GameHarness& game) { arrive(game, "PitD"); },
         .entranceMs = 1300,
         .control = sceneObject("Pit/PitD.jpg"),
         .settleMs = 1500,
         .at = middleOf(kLeftPlankPlaque)},
        {.name = "TheLeftPlankArrowWhileThePlanksSlideIn",
         .setUp =
             [](GameHarness& game) {
                 arrive(game, "PitD");
                 game.advance(300);
                 tapIn(game, kLeftPlankPlaque);
             },
         .entranceMs = 1000,
         .control = sceneObject(kLeftArrow),
         .settleMs = kArrowSettleMs},
        // The key comes off its nail: the picture without it fades in over 400 ms after 150 ms.
        {.name = "PlaqueAWhileTheKeyComesOff",
         .setUp =
             [](GameHarness& game) {
                 arrive(game, "PitAB");
                 tapIn(game, kKey);
             },
         .entranceMs = 550,
         .control = upperShown(doorsRow().picture.c_str(), kKeyGonePicture),
         .settleMs = 1500,
         .at = middleOf(kDoorA.plaque)},
        // Out of the dark over 500 ms, then a step of 2000 ms a touch.
        stagedStep("TheLastPoolWhileItComesOutOfTheDark", "PitEBGood", 0, "Pit/PitEOff.jpg",
                   "Pit/PitEOn.jpg", kStepMs + 1000),
        stagedStep("TheWrongPoolWhileItComesOutOfTheDark", "PitEBBad", 0, "Pit/PitEOff.jpg",
                   "Pit/PitEOn.jpg", 6000),
        stagedStep("TheHallwayWhileItLightsUp", "PitACA", 1, "Pit/PitACAOff.jpg",
                   "Pit/PitACAOn.jpg", kStepMs + 1000),
        stagedStep("TheHallwayWhileItGoesDarkAgain", "PitACA", 2, "Pit/PitACAOff.jpg",
                   "Pit/PitACAOn.jpg", 1500),
        stagedStep("ADeathWhileHoursPass", "PitDeadA", 1, "Pit/WilliamDeadA.jpg",
                   "Pit/WilliamDeadB.jpg", 1500),
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Pit, EarlyTouch, ::testing::ValuesIn(moments()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace pit_moments
}  // namespace game_test
