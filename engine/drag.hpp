#pragma once
// The drag kit: a dragged object follows the finger with its centre kept inside a bound box,
// optionally along x only; press and release callbacks; switched off again.

#include <functional>

#include "engine/geometry.hpp"

namespace engine {

class Node;

struct DragOptions {
    Rect bounds{0, 0, 1024, 600};  // the centre stays within (edges included)
    bool horizontalOnly = false;
    std::function<void(Node&)> onPress;
    std::function<void(Node&)> onRelease;
};

}  // namespace engine
