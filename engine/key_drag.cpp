#include "engine/key_drag.hpp"

#include <cmath>
#include <limits>

#include "engine/display.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// How far `offset` goes along the direction, and how far across it.
std::pair<double, double> alongAndAcross(Vec2 offset, Direction direction) {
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
        if (along <= 0) continue;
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

const KeyDrag* Engine::keyDragOf(const Node& node) const {
    // Nothing reaches a scene during a video or a transition, and a finger already down keeps
    // its touch.
    if (!node.keyDrag_ || !node.takesTouches() || node.worldAlpha() <= 0) return nullptr;
    if (video_.isPlaying() || director_.inTransition() || focus() != nullptr) return nullptr;
    return node.keyDrag_.get();
}

void Engine::handTouch(Node& node, TouchPhase phase, Vec2 at) {
    node.deliverTouch({phase, at.x, at.y, &node});
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) setFocus(nullptr);
}

bool Engine::keyDragMove(Node& focused, Direction direction) {
    if (Node* held = keyHeld()) {
        const std::optional<Vec2> to = held->keyDrag_->step(keyFinger_, direction);
        if (to && *to != keyFinger_) {
            keyFinger_ = *to;
            handTouch(*held, TouchPhase::Moved, keyFinger_);
            sayKeyDrag(*held);
        }
        return true;
    }
    const KeyDrag* drag = keyDragOf(focused);
    if (drag == nullptr || drag->held || (drag->horizontal && isAcross(direction))) return false;
    const Vec2 grip = drag->grip ? drag->grip() : focused.worldTransform().apply({0, 0});
    const std::optional<Vec2> to = drag->step(grip, direction);
    if (!to || *to == grip) return true;
    // The handler may end the object with any phase; what is left of the drag goes nowhere.
    const Watched<Node> watched(focused);
    handTouch(focused, TouchPhase::Began, grip);
    if (Node* still = watched.get()) handTouch(*still, TouchPhase::Moved, *to);
    if (Node* still = watched.get()) handTouch(*still, TouchPhase::Ended, *to);
    setFocus(nullptr);
    if (Node* still = watched.get()) sayKeyDrag(*still);
    director_.collectGarbage();
    return true;
}

bool Engine::keyDragPress(Node& focused) {
    if (keyHeld() != nullptr) {
        letGoByKeys(keyFinger_);
        return true;
    }
    const KeyDrag* drag = keyDragOf(focused);
    if (drag == nullptr || !drag->held) return false;
    keyGrip_ = keyFinger_ = drag->grip ? drag->grip() : focused.worldTransform().apply({0, 0});
    keyHeld_ = Watched<Node>(focused);
    handTouch(focused, TouchPhase::Began, keyGrip_);
    director_.collectGarbage();
    return true;
}

bool Engine::keyDragBack() {
    if (keyHeld() == nullptr) return false;
    letGoByKeys(keyGrip_);
    return true;
}

void Engine::letGoByKeys(Vec2 at) {
    const Watched<Node> held = keyHeld_;
    keyHeld_ = Watched<Node>();
    if (held.get() == nullptr) return;
    if (at != keyFinger_) handTouch(*held.get(), TouchPhase::Moved, at);
    if (Node* still = held.get()) handTouch(*still, TouchPhase::Ended, at);
    setFocus(nullptr);
    if (Node* still = held.get()) sayKeyDrag(*still);
    director_.collectGarbage();
}

void Engine::setKeyDragListener(std::function<void(const std::string&)> listener) {
    keyDragListener_ = std::move(listener);
}

void Engine::sayKeyDrag(const Node& node) {
    if (!keyDragListener_ || !node.keyDrag_ || !node.keyDrag_->said) return;
    const std::string words = node.keyDrag_->said();
    if (!words.empty()) keyDragListener_(words);
}

}  // namespace engine
