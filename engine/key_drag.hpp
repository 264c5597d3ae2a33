#pragma once
// Drags without a pointer: an object that a finger would drag can be moved by the arrow keys
// instead. The keys make the same touch phases a finger would (began, moved, ended) and hand
// them to the object's own touch handling, so the scene's rules, sounds and saves hold as they
// are. Two kinds: one that is held (Enter picks it up, each arrow moves it to the next place,
// Enter lets it go), and one that each arrow drags once, from grip to step, and lets go.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

enum class Direction { Left, Right, Up, Down };

struct KeyDrag {
    // Held: Enter picks it up and lets it go, and every arrow is its own. Not held: each arrow
    // of its own is a whole drag.
    bool held = false;
    // Not held: only the left and right arrows are its own; up and down move the focus on.
    bool horizontal = true;
    // Where the finger goes down on it; unset, its centre.
    std::function<Vec2()> grip;
    // Where an arrow moves the finger from where it is; none, or the same point: it stays.
    std::function<std::optional<Vec2>(Vec2 finger, Direction direction)> step;
    // What a keyed move to `to` leaves, in a few words for the voice ("the map's top left"),
    // said as the move begins so that whatever its touch shows is read after; unset or empty:
    // nothing to say.
    std::function<std::string(Vec2 to)> said;
};

// The nearest of `places` that lies that way from `from` (counted along the direction, with what
// lies across it counted twice, so that a place straight ahead beats one as near off to the side);
// none when no place lies that way.
std::optional<Vec2> nearestToward(Vec2 from, Direction direction, const std::vector<Vec2>& places);

}  // namespace engine
