/*
 * Turns key presses into the touch phases of a finger, and finds the nearest place in a direction.
 * keyDragKey routes a key: while an object is held the key goes to it, otherwise to the owner of
 * the focused place. An object that is not held gets Began, Moved and Ended from one arrow; a held
 * one gets Began from keyDragPress, Moved from keyDragMove and Ended from letGoByKeys. Between
 * those calls keyHeld_, keyGrip_ and keyFinger_ carry the object, where the finger went down and
 * where it is now.
 */
#include "engine/key_drag.hpp"

#include <cmath>
#include <limits>

#include "engine/display.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// How far `offset` goes along the direction, and how far across it.
std::pair<double, double> alongAndAcross(Vec2 offset, Direction direction) {
    // The stage's y grows downward, so Up negates it. The first number is negative for a place
    // behind; the second is a distance and has no sign.
    switch (direction) {
        case Direction::Left:
            return {-offset.x, std::abs(offset.y)};
        case Direction::Right:
            return {offset.x, std::abs(offset.y)};
        case Direction::Up:
            return {-offset.y, std::abs(offset.x)};
        case Direction::Down:
            return {offset.y, std::abs(offset.x)};
    }
    return {0, 0};
}

std::optional<Direction> directionOf(Key key) {
    switch (key) {
        case Key::Left:
            return Direction::Left;
        case Key::Right:
            return Direction::Right;
        case Key::Up:
            return Direction::Up;
        case Key::Down:
            return Direction::Down;
        default:
            return std::nullopt;
    }
}

bool isAcross(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

}  // namespace

std::optional<Vec2> nearestToward(Vec2 from, Direction direction, const std::vector<Vec2>& places) {
    std::optional<Vec2> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const Vec2& place : places) {
        const auto [along, across] =
            alongAndAcross({place.x - from.x, place.y - from.y}, direction);
        // This drops places behind, those exactly level to the side, and `from` itself when it is
        // in the list.
        if (along <= 0) continue;
        // A place 100 ahead and 0 aside scores 100, one 60 ahead and 30 aside scores 120, so the
        // first wins. On equal scores the earlier in the list stays.
        const double score = along + 2 * across;
        if (score < best) {
            best = score;
            nearest = place;
        }
    }
    return nearest;
}

void Engine::makeKeyDraggable(Node& node, KeyDrag drag) {
    node.keyDrag_ = std::make_shared<const KeyDrag>(std::move(drag));
}

// With no grip set, this is the node's local origin carried to the stage.
Vec2 Engine::gripOf(const Node& node, const KeyDrag& drag) const {
    return drag.grip ? drag.grip() : node.worldTransform().apply({0, 0});
}

// The pointer belongs to the node, and another makeKeyDraggable may replace what it points to, so
// ask again for each key instead of keeping it.
const KeyDrag* Engine::keyDragOf(const Node& node) const {
    // A finger already down keeps its touch; and where something else would take a touch at
    // the grip, the keys leave the object alone, as a finger there would.
    if (!node.keyDrag_ || !node.takesTouches() || node.worldAlpha() <= 0) return nullptr;
    if (video_.isPlaying() || director_.inTransition() || focus() != nullptr) return nullptr;
    if (takerAt(gripOf(node, *node.keyDrag_)) != &node) return nullptr;
    return node.keyDrag_.get();
}

// True means the key is used up. While an object is held, Enter and Space let it go where the
// finger is, and Escape takes it back to its grip first.
bool Engine::keyDragKey(Key key) {
    const std::optional<Direction> direction = directionOf(key);
    if (keyHeld() != nullptr) {
        switch (key) {
            case Key::Enter:
            case Key::Space:
                letGoByKeys(keyFinger_);
                return true;
            case Key::Escape:
                letGoByKeys(keyGrip_);
                return true;
            case Key::Tab:
            case Key::BackTab:
                return true;  // the focus stays on what is held
            default:
                return direction && keyDragMove(*keyHeld(), *direction);
        }
    }
    const std::optional<Place> place = placeFocus_.current();
    if (!place) return false;
    if (direction) return keyDragMove(*place->owner, *direction);
    if (key == Key::Enter || key == Key::Space) return keyDragPress(*place->owner);
    return false;
}

// The phases go through the touch dispatch as a finger's do: the object takes the touch as it
// begins at its grip, and with it the phases that follow.
bool Engine::keyDragMove(Node& focused, Direction direction) {
    if (Node* held = keyHeld()) {
        const std::optional<Vec2> to = held->keyDrag_->step(keyFinger_, direction);
        // A step that leads nowhere sends no phase but still uses up the arrow, so the focus
        // cannot wander off while something is held.
        if (to && *to != keyFinger_) {
            sayKeyDrag(*held, *to);
            keyFinger_ = *to;
            dispatchTouch(TouchPhase::Moved, keyFinger_.x, keyFinger_.y);
        }
        return true;
    }
    const KeyDrag* drag = keyDragOf(focused);
    // False hands the arrow back to the caller: a held kind must be picked up first, and a
    // horizontal one leaves up and down alone.
    if (drag == nullptr || drag->held || (drag->horizontal && isAcross(direction))) return false;
    const Vec2 grip = gripOf(focused, *drag);
    const std::optional<Vec2> to = drag->step(grip, direction);
    // The object's own arrow is used up even at the end of its range.
    if (!to || *to == grip) return true;
    sayKeyDrag(focused, *to);
    // Both points were worked out before this, so nothing the touch changes can shift the rest of
    // the drag.
    dispatchTouch(TouchPhase::Began, grip.x, grip.y);
    dispatchTouch(TouchPhase::Moved, to->x, to->y);
    dispatchTouch(TouchPhase::Ended, to->x, to->y);
    return true;
}

bool Engine::keyDragPress(Node& focused) {
    const KeyDrag* drag = keyDragOf(focused);
    if (drag == nullptr || !drag->held) return false;
    // The state is set before Began goes out, so that code run by the touch already finds the
    // object held.
    keyGrip_ = keyFinger_ = gripOf(focused, *drag);
    keyHeld_ = Watched<Node>(focused);
    dispatchTouch(TouchPhase::Began, keyGrip_.x, keyGrip_.y);
    return true;
}

void Engine::letGoByKeys(Vec2 at) {
    Node* held = keyHeld();
    // Cleared before the last phases, so that code run by them finds nothing held. `held` was read
    // first because the words below still need it.
    keyHeld_ = Watched<Node>();
    // Dropping at the finger needs only Ended. Escape from (300, 100) with the grip at (100, 100)
    // sends Moved and then Ended, both at (100, 100).
    if (at != keyFinger_) {
        if (held != nullptr) sayKeyDrag(*held, at);
        dispatchTouch(TouchPhase::Moved, at.x, at.y);
    }
    dispatchTouch(TouchPhase::Ended, at.x, at.y);
}

void Engine::setKeyDragListener(std::function<void(const std::string&)> listener) {
    keyDragListener_ = std::move(listener);
}

void Engine::sayKeyDrag(const Node& node, Vec2 to) {
    if (!keyDragListener_ || !node.keyDrag_ || !node.keyDrag_->said) return;
    const std::string words = node.keyDrag_->said(to);
    if (!words.empty()) keyDragListener_(words);
}

}  // namespace engine
