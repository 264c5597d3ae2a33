/*
 * Plays a walk across a still picture and moves on by itself: create builds the walker that enter
 * then sets moving, so create has to run first.
 */
#include "engine/engine.hpp"
#include "rooms/room_row.hpp"
#include "trail/obstacle_regions.hpp"
#include "trail/obstacles.hpp"

namespace trail {

namespace {

constexpr double kWalkMs = 9000;
// The marked place comes before he is out of sight.
constexpr double kGoOnAtMs = 5000;

}  // namespace

void Crossing::create(const engine::Params&) {
    image(kCrossingPicture, 0, 0);
    std::vector<std::string> frames;
    for (int frame = 0; frame < kWalkingFrames; ++frame) frames.push_back(walkingFrame(frame));
    walker_ = &engine().newSprite(layer(), frames, {kWalkerWidth, kWalkerHeight},
                                  {kWalkerX, kWalkerStartY}, kWalkerSpeed);
    walker_->start();
}

void Crossing::enter(const engine::Params&) {
    tween(*walker_, {.y = kWalkerEndY}, {.time = kWalkMs});
    // The scene changes with 4000 of the walk's 9000 ms left, so the tween's end is not waited
    // for.
    after(kGoOnAtMs, [this] {
        act(rooms::kWalk);
        go("PathBC");
    });
}

}  // namespace trail
