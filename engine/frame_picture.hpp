#pragma once
// What one display frame shows: every object drawn, bottom first, with its place on the stage,
// its alpha and its picture, and the reveal's outlines. Two frames with equal pictures draw the
// same pixels, so a window whose picture has not changed need not be drawn again. Comparing what
// would be drawn, rather than flagging every write, cannot miss a change: whatever moves a pixel
// (a property written by a scene, a tween, an animation's tick, a scene change, the overlay)
// shows in the picture.

#include <memory>
#include <optional>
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

// Output pixels [x, x + w) x [y, y + h).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool isEmpty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// Where an output of `width` x `height` pixels, showing `shown` with the stage stretched by
// (sx, sy), must be drawn again for it to show `next` pixel for pixel as a whole frame would:
// the bounds, before and after, of the objects between the pictures' common start and common
// end (what lies outside them is drawn as before). An object that is stretched or turned is
// taken in whole wherever the area cuts it, since a renderer samples a cut picture otherwise
// than the whole. Empty when nothing would change; none when the whole output must be drawn
// (the reveal's lines, which a cut would draw otherwise too).
std::optional<PixelRect> changedArea(const FramePicture& shown, const FramePicture& next, double sx,
                                     double sy, int width, int height);

}  // namespace engine
