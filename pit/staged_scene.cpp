/*
 * Plays one StagedRow as two stacked pictures that fade in opposite directions. create() puts the
 * pictures up and binds their touch, enter() starts the music and any entrance out of the dark,
 * and each touch that begins then plays one step. stepsTaken_ is the only progress kept.
 */
#include "pit/staged_scene.hpp"

#include "pit/pictures.hpp"

namespace pit {

namespace {

constexpr double kStepMs = 2000;
constexpr double kOutOfTheDarkMs = 500;

}  // namespace

void StagedScene::create(const engine::Params&) {
    if (row_.outOfTheDark) frame_ = &image(kBlackFrame, 0, 0);
    pictures_ = {&image(row_.first, 0, 0), &image(row_.second, 0, 0)};
    pictures_[1]->alpha = 0;
    if (row_.outOfTheDark) pictures_[0]->alpha = 0;
    for (engine::Image* picture : pictures_) {
        picture->placeName = kGoOnPlace;
        bind(*picture,
             [this](const engine::TouchEvent& event) { return began(event) && touched(event); });
    }
    act(row_.onCreate);
}

void StagedScene::enter(const engine::Params&) {
    act(row_.onEnter);
    if (row_.outOfTheDark) {
        tween(*frame_, {.alpha = 0}, {.time = kOutOfTheDarkMs});
        fade(0, 1, kOutOfTheDarkMs);
    }
}

void StagedScene::fade(std::size_t which, double alpha, double ms) {
    fades_[which].cancel();
    fades_[which] = tween(*pictures_[which], {.alpha = alpha}, {.time = ms});
}

bool StagedScene::touched(const engine::TouchEvent&) {
    // Tested before the row is indexed, so a row with no steps leaves on its first touch. With two
    // steps, the first two touches play them and the third leaves.
    if (stepsTaken_ == row_.steps.size()) {
        act(row_.onLeaving);
        go(row_.next);
        return true;
    }
    const Step& step = row_.steps[stepsTaken_++];
    const bool second = step.shows == Shows::Second;
    fade(0, second ? 0 : 1, kStepMs);
    fade(1, second ? 1 : 0, kStepMs);
    act(step.acts);
    return true;
}

}  // namespace pit
