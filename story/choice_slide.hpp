#pragma once
// The choice slide: three response icons pop up over the picture; the one picked speaks
// William's reply, the others go, and only then does a touch on the picture move on.

#include <vector>

#include "story/story_scene.hpp"

namespace story {

class ChoiceSlide : public StoryScene {
  public:
    ChoiceSlide(shell::Services& services, const SlideRow& row) : StoryScene(services), row_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  private:
    bool pick(const engine::TouchEvent& event, std::size_t picked);
    bool touchedPicture(const engine::TouchEvent& event);

    const SlideRow& row_;
    std::vector<engine::Image*> icons_;
    bool picked_ = false;  // the picture listens only once a response is picked
};

}  // namespace story
