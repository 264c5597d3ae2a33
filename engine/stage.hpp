#pragma once
// The stage: 1024 x 600 points, origin top-left, y down. It draws the scene layers and then the
// overlay layer, whose objects belong to no scene and survive every scene change.

#include <string>
#include <vector>

#include "engine/display.hpp"

namespace engine {

inline constexpr double kStageWidth = 1024;
inline constexpr double kStageHeight = 600;
inline constexpr int kFramesPerSecond = 60;

class Stage {
  public:
    Stage();
    Group& root() { return root_; }
    const Group& root() const { return root_; }
    Group& scenes() { return *scenes_; }
    const Group& scenes() const { return *scenes_; }
    Group& overlay() { return *overlay_; }
    const Group& overlay() const { return *overlay_; }

    // Objects under the point that take touches, topmost first (overlay before scenes).
    // `includeScenes` false leaves the scene layers out (during a transition).
    std::vector<Node*> touchCandidates(Vec2 point, bool includeScenes) const;
    // Every object that takes touches anywhere, in the same order.
    std::vector<Node*> touchables(bool includeScenes) const;
    // Drawn above everything while the reveal is on: where a touch would be taken.
    void setOutlines(std::vector<Quad> outlines) { outlines_ = std::move(outlines); }
    const std::vector<Quad>& outlines() const { return outlines_; }
    // Whether an object of that name is on screen: visible and drawn with alpha above 0.
    bool isShown(const std::string& name) const;

  private:
    Group root_;
    Group* scenes_;
    Group* overlay_;
    std::vector<Quad> outlines_;
};

}  // namespace engine
