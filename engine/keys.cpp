#include "engine/keys.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<Key, const char*>, 13> kNames = {{
    {Key::Space, "space"},
    {Key::Enter, "enter"},
    {Key::Right, "right"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Escape, "escape"},
    {Key::PageUp, "pageup"},
    {Key::PageDown, "pagedown"},
    {Key::H, "h"},
    {Key::V, "v"},
    {Key::T, "t"},
    {Key::WheelUp, "wheelup"},
    {Key::WheelDown, "wheeldown"},
}};

}  // namespace

bool advances(Key key) {
    return key == Key::Space || key == Key::Enter || key == Key::Right;
}

const char* keyName(Key key) {
    for (const auto& [k, name] : kNames) {
        if (k == key) return name;
    }
    return "?";
}

std::optional<Key> keyNamed(const std::string& name) {
    for (const auto& [k, n] : kNames) {
        if (name == n) return k;
    }
    return std::nullopt;
}

}  // namespace engine
