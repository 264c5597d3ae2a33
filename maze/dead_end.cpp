/*
 * Two touches lead out of this room: the first fades in a picture over it, and only once that
 * picture has some alpha can the second touch reach it and go to MazeA.
 */
#include "maze/dead_end.hpp"

#include "maze/names.hpp"

namespace maze {

void DeadEnd::create(const engine::Params& params) {
    addSpot({.act = [this] { return die(); }, .name = kDeadEndPlace}, rooms::Asked::BeforeTheRow);
    Room::create(params);
    dying_ = &image(kDyingPicture, 0, 0);
    dying_->alpha = 0;
    dying_->placeName = kRestartPlace;
    bind(*dying_, [this](const engine::TouchEvent& event) { return restart(event); });
}

bool DeadEnd::die() {
    tween(*dying_, {.alpha = 1}, {.time = kDyingFadeMs});
    services.text.displayTalkingText("(You have died - again.  Please touch anywhere to restart)");
    return true;
}

bool DeadEnd::restart(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    // Takes away the line that die() put up.
    act({{shell::Op::ShutInventory}, {shell::Op::FadeOutText}});
    go(kMazeA);
    return true;
}

}  // namespace maze
