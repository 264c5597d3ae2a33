/*
 * Translates between keys, pad buttons and their script names by searching two fixed tables from
 * the top. Names must match exactly, in lower case; an unknown name gives none, while a value
 * without a row gets a fallback.
 */
#include "engine/keys.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

// A new key needs a row here and a larger count. With fewer rows than the count, the rest would
// hold null names, which keyNamed and keyNames must not meet. The rows follow the order of the
// enum, since keyNames promises that order.
constexpr std::array<std::pair<Key, const char*>, 16> kNames = {{
    {Key::Space, "space"},
    {Key::Enter, "enter"},
    {Key::Right, "right"},
    {Key::Left, "left"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Tab, "tab"},
    {Key::BackTab, "shift+tab"},
    {Key::Escape, "escape"},
    {Key::PageUp, "pageup"},
    {Key::PageDown, "pagedown"},
    {Key::H, "h"},
    {Key::V, "v"},
    {Key::T, "t"},
    {Key::WheelUp, "wheelup"},
    {Key::WheelDown, "wheeldown"},
}};

// One row ties a button to both its script name and the key it plays as, so the two lookups cannot
// drift apart.
struct Button {
    PadButton button;
    const char* name;
    Key key;
};

constexpr std::array<Button, 12> kButtons = {{
    {PadButton::A, "a", Key::Enter},
    {PadButton::B, "b", Key::Escape},
    {PadButton::X, "x", Key::V},
    {PadButton::Y, "y", Key::H},
    {PadButton::Start, "start", Key::Space},
    {PadButton::Back, "back", Key::T},
    {PadButton::Up, "up", Key::Up},
    {PadButton::Down, "down", Key::Down},
    {PadButton::Left, "left", Key::Left},
    {PadButton::Right, "right", Key::Right},
    {PadButton::LeftShoulder, "leftshoulder", Key::PageUp},
    {PadButton::RightShoulder, "rightshoulder", Key::PageDown},
}};

}  // namespace

bool advances(Key key) {
    return key == Key::Space || key == Key::Enter || key == Key::Right;
}

const char* keyName(Key key) {
    for (const auto& [k, name] : kNames) {
        if (k == key) return name;
    }
    // No row has this name, so keyNamed does not turn it back into a key.
    return "?";
}

std::optional<Key> keyNamed(const std::string& name) {
    for (const auto& [k, n] : kNames) {
        if (name == n) return k;
    }
    return std::nullopt;
}

std::vector<std::string> keyNames() {
    std::vector<std::string> names;
    for (const auto& entry : kNames) names.emplace_back(entry.second);
    return names;
}

Key keyOf(PadButton button) {
    for (const Button& b : kButtons) {
        if (b.button == button) return b.key;
    }
    // A button without a row acts as A does.
    return Key::Enter;
}

const char* buttonName(PadButton button) {
    for (const Button& b : kButtons) {
        if (b.button == button) return b.name;
    }
    return "?";
}

std::optional<PadButton> buttonNamed(const std::string& name) {
    for (const Button& b : kButtons) {
        if (name == b.name) return b.button;
    }
    return std::nullopt;
}

std::vector<std::string> buttonNames() {
    std::vector<std::string> names;
    for (const Button& b : kButtons) names.emplace_back(b.name);
    return names;
}

}  // namespace engine
