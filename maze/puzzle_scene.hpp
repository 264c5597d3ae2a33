#pragma once
// What the maze's two puzzles share: objects whose alpha is faded for one reason at a time. A new
// fade replaces the one still running, so a touch is never undone by an earlier touch's fade.

#include "shell/scene/game_scene.hpp"

namespace maze {

class PuzzleScene : public shell::GameScene {
  protected:
    using GameScene::GameScene;

    struct Faded {
        engine::Node* node = nullptr;
        engine::TweenHandle fade;
    };

    void fadeTo(Faded& faded, double alpha, double time, double delay = 0) {
        faded.fade.cancel();
        faded.fade = tween(*faded.node, {.alpha = alpha}, {.time = time, .delay = delay});
    }
    void setAt(Faded& faded, double alpha) {
        faded.fade.cancel();
        faded.node->alpha = alpha;
    }
    // A picture placed by its centre, hidden.
    engine::Image& centred(const std::string& picture, double x, double y) {
        engine::Image& object = image(picture, 0, 0);
        object.x = x;
        object.y = y;
        object.alpha = 0;
        return object;
    }
};

}  // namespace maze
