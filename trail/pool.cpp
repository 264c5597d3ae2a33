#include "trail/obstacle_regions.hpp"
#include "trail/obstacles.hpp"

namespace trail {

namespace {

using engine::animate;
using engine::call;
using engine::delay;
using engine::sequence;
using engine::together;

// The shovel reaches in and shows, the piece comes up with it, is held a moment and handed over.
constexpr double kReachesInMs = 500, kShovelShowsMs = 3000, kPieceShowsMs = 3000, kHeldMs = 1000;
// The splash comes as the shovel goes into the water, counted from the touch.
constexpr double kSplashAtMs = 1500;

}  // namespace

void Pool::create(const engine::Params& params) {
    // While the shovel fishes, nothing acts; with the shovel in hand, a touch anywhere reaches
    // for the piece, even on the way back.
    addSpot({.holds = [this] { return retrieving_; }}, rooms::Asked::BeforeTheRow);
    addSpot({.holds = [this] { return reaches(); },
             .act =
                 [this] {
                     retrieve();
                     return true;
                 },
             .name = kReachPlace},
            rooms::Asked::BeforeTheRow);
    Room::create(params);
    shovel_ = &image(kPoolShovelPicture, 0, 0);
    shovel_->alpha = 0;
    fishedOut_ = &image(kPoolMapPicture, 0, 0);
    fishedOut_->alpha = 0;
}

bool Pool::reaches() const {
    return services.inventory.getSelectedItem() == "shovel";
}

void Pool::retrieve() {
    retrieving_ = true;
    services.text.displayTextFadeTextMiddle(
        "Good idea - I should be able to reach it with my shovel.");
    services.inventory.shutInventory();
    play(together(
        {sequence({delay(kReachesInMs), animate(*shovel_, {.alpha = 1}, {.time = kShovelShowsMs}),
                   animate(*fishedOut_, {.alpha = 1}, {.time = kPieceShowsMs}), delay(kHeldMs),
                   call([this] { handOver(); })}),
         sequence(
             {delay(kSplashAtMs), call([this] { playSound(services.sounds.waterSplashSFX); })})}));
}

void Pool::handOver() {
    give("PuzzleAs");
    record("MapAPiece9");
    services.text.fadeOutText();
    go("PathBA");
}

}  // namespace trail
