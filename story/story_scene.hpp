#pragma once
// What the slides and cut-scenes share: running a row's extras at their moment.

#include <vector>

#include "shell/scene/game_scene.hpp"
#include "story/slides.hpp"

namespace story {

class StoryScene : public shell::GameScene {
  protected:
    using GameScene::GameScene;

    // Runs the extras bound to `when`, in their order.
    void run(const std::vector<Action>& extras, Moment when);
    static bool places(const std::vector<Action>& extras, Moment when, Op op);
};

}  // namespace story
