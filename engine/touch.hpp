#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0;  // stage coordinates
    double y = 0;
    Node* target = nullptr;  // the object receiving the event
};

// Returns true when the touch was handled; false passes it to the next object beneath.
using TouchHandler = std::function<bool(const TouchEvent&)>;

const char* phaseName(TouchPhase phase);

class Console;
// The touch contract of every handler in the game: it acts on a touch that begins, which it
// reports to the console ("x,y 512 350", a diagnostic); the other phases pass by, unhandled.
bool began(const TouchEvent& event, const Console& console);

}  // namespace engine

namespace engine {

// How an object answers, without acting, where a touch that begins on it would be taken: what the
// cursor and the reveal ask. Unset, the whole of its bounds takes it; a room narrows it to its
// regions and their conditions.
struct HitShape {
    // Whether a touch beginning at this stage point (inside the bounds) would be taken.
    std::function<bool(Vec2)> takes;
    // The stage rectangles where it would be taken now, for the reveal to outline.
    std::function<std::vector<Rect>()> areas;
};

}  // namespace engine
