/*
 * Lets through only the start of a touch and logs its position in whole numbers, so 511.6 shows as
 * 512.
 */
#include "shell/began_touch.hpp"

#include <cmath>
#include <string>

namespace shell {

bool began(const engine::TouchEvent& event, const engine::Console& console) {
    if (event.phase != engine::TouchPhase::Began) return false;
    console.diagnostic("x,y " + std::to_string(std::lround(event.x)) + " " +
                       std::to_string(std::lround(event.y)));
    return true;
}

}  // namespace shell
