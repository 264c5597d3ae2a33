#pragma once
// The keyboard as the game hears it: which SDL keys are the game's own keys.

#include <SDL.h>

#include <optional>

#include "engine/engine.hpp"
#include "engine/keys.hpp"

namespace engine::sdl {

// The game key a key event stands for: Space, Enter (not with Alt, which toggles fullscreen), the
// arrows, Tab (Shift+Tab), Escape, Page Up, Page Down, H, V and T; none for any other key or for a
// held key's repeats.
std::optional<engine::Key> gameKey(const SDL_KeyboardEvent& event);
// The wheel turned up or down (a sideways turn is none).
std::optional<engine::Key> wheelKey(const SDL_MouseWheelEvent& event);
// A wheel's turn as the game hears it: its key pressed and let go.
void turnWheel(const SDL_MouseWheelEvent& event, engine::Engine& engine);

}  // namespace engine::sdl
