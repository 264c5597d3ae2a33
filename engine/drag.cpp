/*
 * Routes the touches a node receives and turns them into drags. While a node has an enabled
 * DragState, handleDrag gets its events and the node's own handler is not asked. Began takes the
 * touch focus, so that later events reach the node wherever the finger goes, and Ended or
 * Cancelled gives it up.
 */
#include "engine/drag.hpp"

#include <algorithm>

#include "engine/display.hpp"
#include "engine/engine.hpp"

namespace engine {

struct DragState {
    Engine* engine;
    DragOptions options;
    bool enabled = true;
    bool dragging = false;
    Vec2 grab;  // finger minus centre when the drag began
};

namespace {

bool handleDrag(DragState& drag, Node& node, const TouchEvent& event) {
    if (!drag.enabled) return false;
    const Rect& b = drag.options.bounds;
    switch (event.phase) {
        case TouchPhase::Began:
            drag.dragging = true;
            // Keeping the offset stops the object from jumping to the finger: centre 100 and
            // finger 110 give 10, so a move to 150 puts the centre at 140, if the bounds allow it.
            drag.grab = {event.x - node.x, event.y - node.y};
            drag.engine->setFocus(&node);
            if (drag.options.onPress) drag.options.onPress(node);
            return true;
        case TouchPhase::Moved:
            if (!drag.dragging) return false;
            node.x = std::clamp(event.x - drag.grab.x, b.left, b.right());
            if (!drag.options.horizontalOnly) {
                node.y = std::clamp(event.y - drag.grab.y, b.top, b.bottom());
            }
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!drag.dragging) return false;
            // The drag and the focus end before onRelease runs, so the callback finds the drag
            // already over.
            drag.dragging = false;
            drag.engine->setFocus(nullptr);
            if (drag.options.onRelease) drag.options.onRelease(node);
            return true;
    }
    return false;
}

}  // namespace

bool Node::deliverTouch(const TouchEvent& event) {
    if (drag_ && drag_->enabled) {
        auto keep = drag_;  // a callback may switch the drag off
        return handleDrag(*keep, *this, event);
    }
    if (!handler_) return false;
    auto handler = handler_;  // the handler may replace itself
    return handler(event);
}

void Engine::makeDraggable(Node& node, DragOptions options) {
    node.drag_ = std::make_shared<DragState>(DragState{this, std::move(options)});
}

void Engine::stopDragging(Node& node) {
    if (!node.drag_) return;
    // The focus is cleared only when this node holds it, so a touch on another node goes on.
    if (node.drag_->dragging && focus() == &node) setFocus(nullptr);
    node.drag_->enabled = false;
    node.drag_.reset();
}

}  // namespace engine
