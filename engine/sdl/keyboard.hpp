#pragma once
// The keyboard as the game hears it: which SDL keys are the game's own keys.

#include <SDL.h>

#include <optional>

#include "engine/keys.hpp"

namespace engine::sdl {

// The game key a key event stands for: Space, Enter (not with Alt, which toggles fullscreen), the
// arrows, Tab (Shift+Tab), Escape, Page Up, Page Down, H and V; none for any other key or for a
// held key's repeats.
std::optional<engine::Key> gameKey(const SDL_KeyboardEvent& event);

}  // namespace engine::sdl
