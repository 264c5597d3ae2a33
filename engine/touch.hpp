#pragma once

#include <functional>
#include <string>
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

// A stage rectangle where an object takes a touch, and the place's short name ("the path ahead")
// that the keyboard focus and the voice give it.
struct Area {
    Rect rect;
    std::string name;
};

// How an object answers, without acting, where a touch that begins on it would be taken: what the
// cursor, the reveal and the keyboard focus ask. Unset, the whole of its bounds takes it; a room
// narrows it to its regions and their conditions.
struct HitShape {
    // Whether a touch beginning at this stage point (inside the bounds) would be taken.
    std::function<bool(Vec2)> takes;
    // Where it would be taken now, in the order it tests them: a point in two areas goes to the
    // first. The reveal outlines them; the focus moves among them.
    std::function<std::vector<Area>()> areas;
};

}  // namespace engine
