#pragma once
// What one display frame shows: every object drawn, bottom first, with its place on the stage,
// its alpha and its picture, and the reveal's outlines. Two frames with equal pictures draw the
// same pixels, so a window whose picture has not changed need not be drawn again. Comparing what
// would be drawn, rather than flagging every write, cannot miss a change: whatever moves a pixel
// (a property written by a scene, a tween, an animation's tick, a scene change, the overlay)
// shows in the picture.

#include <memory>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/interfaces.hpp"

namespace engine {

struct DrawnObject {
    // Held, not just pointed at: a new picture made where a freed one was never passes for it.
    std::shared_ptr<const Texture> texture;
    Affine transform;  // from the object's own space, centred on it, to the stage
    Size size;
    double alpha = 1;  // above 0: what is not seen is left out
    bool operator==(const DrawnObject&) const = default;
};

struct FramePicture {
    std::vector<DrawnObject> objects;
    std::vector<Quad> outlines;
    bool operator==(const FramePicture&) const = default;
};

FramePicture framePicture(const Stage& stage);

}  // namespace engine
