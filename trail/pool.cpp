#include "trail/obstacle_regions.hpp"
#include "trail/obstacles.hpp"

namespace trail {

namespace {

constexpr double kSplashAtMs = 1500;
constexpr double kHandedOverAtMs = 7500;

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
    tween(*shovel_, {.alpha = 1}, {.time = 3000, .delay = 500});
    tween(*fishedOut_, {.alpha = 1}, {.time = 3000, .delay = 3500});
    after(kSplashAtMs, [this] { playSound(services.sounds.waterSplashSFX); });
    after(kHandedOverAtMs, [this] {
        give("PuzzleAs");
        record("MapAPiece9");
        services.text.fadeOutText();
        go("PathBA");
    });
}

}  // namespace trail
