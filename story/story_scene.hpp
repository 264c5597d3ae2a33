#pragma once
// What the slides and cut-scenes share: running a row's extras at their moment, the touch
// contract, and playing a video that may outlive the scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/game_scene.hpp"
#include "story/slides.hpp"

namespace story {

class StoryScene : public shell::GameScene {
  public:
    // A video still playing for a scene that has gone must not move the game on.
    void destroy() override;

  protected:
    using GameScene::GameScene;

    // Runs the extras bound to `when`, in their order.
    void run(const std::vector<Action>& extras, Moment when);
    static bool places(const std::vector<Action>& extras, Moment when, Op op);

    // True on the beginning of a touch, the only phase a story scene acts on.
    bool began(const engine::TouchEvent& event);

    // Plays the video once, full-screen; `finished` runs when it has ended (1500 ms later in
    // the no-video mode), unless this scene has gone by then.
    void playVideo(const std::string& file, std::function<void()> finished);

  private:
    void perform(const Action& action);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace story
