#pragma once

#include <functional>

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

}  // namespace engine
