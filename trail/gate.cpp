#include "trail/obstacle_regions.hpp"
#include "trail/obstacles.hpp"

namespace trail {

namespace {

constexpr double kOpeningMs = 3000;
constexpr double kOpeningDelayMs = 100;

}  // namespace

void Gate::create(const engine::Params& params) {
    Room::create(params);
    engine::Image& shut = picture();
    engine::Image& open = image(kOpenGatePicture, 0, 0);
    bindLikeThePicture(open);
    open.alpha = 0;
    if (!recorded("openGateF")) return;
    if (recorded("gateFOpen")) {
        open.alpha = 1;
        shut.alpha = 0;
        return;
    }
    // The first visit since the wheel puzzle was solved shows the gate opening, once.
    tween(shut, {.alpha = 0}, {.time = kOpeningMs, .delay = kOpeningDelayMs});
    tween(open, {.alpha = 1}, {.time = kOpeningMs, .delay = kOpeningDelayMs});
    record("gateFOpen");
}

}  // namespace trail
