#pragma once
// The keys and gamepad buttons the game itself answers; the window's own (fullscreen) stay in
// the platform.

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The mouse wheel's turns, up and down, come as keys pressed and let go.
enum class Key {
    Space,
    Enter,
    Right,
    Left,
    Up,
    Down,
    Tab,
    BackTab,  // Shift+Tab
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
// How scripts name them: "space", "enter", "right", "left", "up", "down", "tab", "shift+tab",
// "escape", "pageup", "pagedown", "h", "v", "t", "wheelup", "wheeldown".
const char* keyName(Key key);
std::optional<Key> keyNamed(const std::string& name);
// Every key's name, in the order above.
std::vector<std::string> keyNames();

// A gamepad's buttons as the game hears them: each stands for a key, so that a pad plays as the
// keyboard does (the stick stands for the D-pad).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Start,
    Back,
    Up,
    Down,
    Left,
    Right,
    LeftShoulder,
    RightShoulder
};

// A Enter, B Escape, X V (the voice), Y H (the reveal, held), Start Space, Back (Select, View) T
// (readable text), the D-pad the arrows, the shoulders Page Up and Page Down.
Key keyOf(PadButton button);
// "a", "b", "x", "y", "start", "back", "up", "down", "left", "right", "leftshoulder",
// "rightshoulder".
const char* buttonName(PadButton button);
std::optional<PadButton> buttonNamed(const std::string& name);
std::vector<std::string> buttonNames();

}  // namespace engine
