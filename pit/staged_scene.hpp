#pragma once
// The revelation rooms, the dark pool and the deaths: two pictures, the second above the first,
// and a touch that takes the scene one step on. A step brings one picture up and the other
// down, and acts; the touch after the last step leaves.

#include <array>
#include <string>
#include <vector>

#include "shell/scene/game_scene.hpp"

namespace pit {

enum class Shows { First, Second };

struct Step {
    Shows shows;
    shell::Acts acts;
};

// Both pictures, touched, go on: what the keyboard focus and the voice call them.
inline constexpr const char* kGoOnPlace = "go on";

struct StagedRow {
    std::string scene;
    std::string kind;  // as the registry lists it
    std::string first;
    std::string second;
    // Both pictures start hidden over the black frame, and the first comes up on enter.
    bool outOfTheDark = false;
    shell::Acts onCreate = {};
    shell::Acts onEnter = {};
    std::vector<Step> steps = {};  // one touch each, in order
    shell::Acts onLeaving = {};    // on the touch after the last step
    std::string next;
};

class StagedScene : public shell::GameScene {
  public:
    StagedScene(shell::Services& services, const StagedRow& row) : GameScene(services), row_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  private:
    bool touched(const engine::TouchEvent& event);
    // Fades picture `which` to `alpha`, ending the fade it was still in: a touch during the
    // entrance or during the last step's fade must have the last word.
    void fade(std::size_t which, double alpha, double ms);

    const StagedRow& row_;
    engine::Image* frame_ = nullptr;
    std::array<engine::Image*, 2> pictures_{};
    std::array<engine::TweenHandle, 2> fades_;
    std::size_t stepsTaken_ = 0;
};

// Every scene of this kind in the pit.
const std::vector<StagedRow>& stagedScenes();

}  // namespace pit
