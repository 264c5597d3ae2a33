/*
 * Moves the game from scene to scene, choosing the transition from one fixed table of pairs. Both
 * ways of leaving a scene look the pair up by the current scene's name; only go first asks the
 * registry whether the target was declared.
 */
#include "shell/game_scene.hpp"

#include <algorithm>
#include <array>

#include "shell/scene_names.hpp"

namespace shell {

namespace {

struct InstantSwitch {
    const char* from;
    const char* to;
};

// The only go-tos without the cross-fade; "" is start-up.
constexpr std::array<InstantSwitch, 11> kInstantSwitches = {{
    {"", kStartMenu},
    {"resetGame", kStartMenu},
    {"returnGame", kStartMenu},
    {"PitAB", "PitACGood"},
    {"PitAB", "PitACBad"},
    {"PitB", "PitBCGood"},
    {"PitB", "PitBCBad"},
    {"PitD", "PitDBGood"},
    {"PitD", "PitDCBad"},
    {"PitE", "PitECGood"},
    {"PitE", "PitECBad"},
}};

}  // namespace

engine::Transition transitionBetween(const std::string& from, const std::string& to) {
    // Both names must match, in that direction: PitAB to PitACGood is instant, PitACGood to PitAB
    // cross-fades.
    const bool instant =
        std::any_of(kInstantSwitches.begin(), kInstantSwitches.end(),
                    [&](const InstantSwitch& s) { return from == s.from && to == s.to; });
    return instant ? engine::Transition::Instant : engine::Transition::CrossFade;
}

void GameScene::go(const std::string& target, engine::Params params) {
    // Comes first so that in strict mode the exception leaves the current scene in place;
    // otherwise the fault is a warning and the go-to still happens.
    services.scenes.checkGoTo(name(), target, engine().console());
    gotoScene(target, transitionBetween(name(), target), std::move(params));
}

void GameScene::resume(const std::string& resumePoint) {
    gotoScene(resumePoint, transitionBetween(name(), resumePoint));
}

}  // namespace shell
