#pragma once
// The cut-scene: a picture, a video played once, then the next scene. The row says whether the
// video starts by itself, waits for a touch, or ends by uncovering a picture to walk into.

#include "story/story_scene.hpp"

namespace story {

class CutScene : public StoryScene {
  public:
    CutScene(shell::Services& services, const CutSceneRow& row) : StoryScene(services), row_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;
    void exit() override;

  private:
    void start();
    void finish();
    bool touchedPicture(const engine::TouchEvent& event);
    bool touchedRevealed(const engine::TouchEvent& event);

    const CutSceneRow& row_;
    engine::Image* frame_ = nullptr;
    engine::Image* revealed_ = nullptr;
    bool started_ = false;  // the video plays once, however often the picture is touched
};

}  // namespace story
