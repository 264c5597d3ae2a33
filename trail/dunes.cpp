#include "engine/engine.hpp"
#include "trail/obstacle_regions.hpp"
#include "trail/obstacles.hpp"

namespace trail {

void Dunes::create(const engine::Params& params) {
    Room::create(params);
    piece_ = &image(kPoolPiece, 0, 0);
    piece_->x = kPoolPieceX;
    piece_->y = kPoolPieceY;
    piece_->placeName = kPoolPiecePlace;
    // Fished out on an earlier visit, it is neither seen nor touched again.
    piece_->alpha = recorded("MapAPiece9") ? 0 : 1;
    bind(*piece_, [this](const engine::TouchEvent& event) {
        if (!began(event)) return false;
        playSound(services.sounds.footStepASFX);
        go("PathBAPool");
        piece_->alpha = 0;
        return true;
    });
}

void Dunes::enter(const engine::Params& params) {
    Room::enter(params);
    if (piece_->alpha > 0) drift();
}

// One drift after another, for as long as the scene is shown.
void Dunes::drift() {
    engine::Random& random = engine().random();
    const int ms = random.random(kDriftShortestMs, kDriftLongestMs);
    const int x = random.random(kDriftLeft, kDriftRight);
    const int y = random.random(kDriftTop, kDriftBottom);
    tween(*piece_, {.x = x, .y = y}, {.time = static_cast<double>(ms)});
    after(ms, [this] { drift(); });
}

}  // namespace trail
