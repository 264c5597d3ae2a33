#pragma once
// The keys the game itself answers; the window's own (fullscreen) stay in the platform.

#include <optional>
#include <string>

namespace engine {

// The mouse wheel's turns, up and down, come as keys pressed and let go.
enum class Key {
    Space,
    Enter,
    Right,
    Up,
    Down,
    Escape,
    PageUp,
    PageDown,
    H,
    V,
    T,
    WheelUp,
    WheelDown,
};
enum class KeyPhase { Down, Up };

// Space, Enter and the Right arrow do on the scene what a touch on it would.
bool advances(Key key);
// "space", "enter", "right", "up", "down", "escape", "pageup", "pagedown", "h", "v", "t",
// "wheelup", "wheeldown": how scripts name them.
const char* keyName(Key key);
std::optional<Key> keyNamed(const std::string& name);

}  // namespace engine
