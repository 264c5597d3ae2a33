#include "trail/wind_room.hpp"

#include "trail/regions.hpp"

namespace trail {

void WindRoom::create(const engine::Params& params) {
    // While the piece is in the air, the ways stay shut.
    addSpot({.holds = [this] { return inTheAir(); }}, rooms::Asked::BeforeTheRow);
    Room::create(params);
    engine::Image& piece = pickup(0);
    piece.y = engine().random().random(kWindPieceYFrom, kWindPieceYTo);
    piece.alpha = 0;  // it comes with the wind, on enter
}

void WindRoom::enter(const engine::Params& params) {
    Room::enter(params);
    engine::Image& piece = pickup(0);
    if (!recorded(row().pickups.front().variable)) {
        piece.alpha = 1;
        playSound(loadSound(kWindSound));
    }
    // Found or not, the piece is blown through; found before, it goes unseen.
    blow(piece);
}

void WindRoom::blow(engine::Image& piece) {
    // Across and down, then lifted: the lift takes y and the spin over from the first flight as
    // it begins, which carries x on beyond the right edge. Sharing them instead would drop the
    // piece back from the top to the first flight's y once the lift ends.
    tween(piece, {.x = 1124, .y = 700, .rotation = 360},
          {.time = 4500, .delay = 200, .ease = engine::Ease::InOutQuad});
    tween(piece, {.y = 0, .rotation = 1620},
          {.time = 3000, .delay = 1000, .ease = engine::Ease::InQuad});
    tween(piece, {.alpha = 0}, {.time = 10, .delay = 4700});
}

bool WindRoom::inTheAir() const {
    // While the piece is in the air, even the last faint frame of its fade, the ways stay shut.
    return pickup(0).alpha != 0;
}

}  // namespace trail
