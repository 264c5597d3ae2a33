#pragma once
// The conversation slide: one picture, one line; a touch moves on to the next scene. The row's
// extras run at their moments around the plain steps.

#include "story/story_scene.hpp"

namespace story {

class Slide : public StoryScene {
  public:
    Slide(shell::Services& services, const SlideRow& row) : StoryScene(services), row_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;
    void exit() override;

  private:
    bool touched(const engine::TouchEvent& event);

    const SlideRow& row_;
};

}  // namespace story
