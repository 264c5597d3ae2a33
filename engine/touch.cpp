/*
 * Gives touch phases their names as text, and handlers a shared test for a touch that begins,
 * which also reports its position.
 */
#include "engine/touch.hpp"

#include <cmath>
#include <string>

#include "engine/interfaces.hpp"

namespace engine {

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

bool began(const TouchEvent& event, const Console& console) {
    if (event.phase != TouchPhase::Began) return false;
    // Rounded to the nearest whole number, halves away from zero: 511.5 and 349.6 are reported as
    // 512 350.
    console.diagnostic("x,y " + std::to_string(std::lround(event.x)) + " " +
                       std::to_string(std::lround(event.y)));
    return true;
}

}  // namespace engine
