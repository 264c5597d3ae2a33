/*
 * Translates one SDL key event into the game's key by its symbol, so the keyboard layout decides
 * which key counts as H or V. The event's type is not looked at: a press and a release give the
 * same key, and telling them apart is left to the caller.
 */
#include "engine/sdl/keyboard.hpp"

namespace engine::sdl {

std::optional<engine::Key> gameKey(const SDL_KeyboardEvent& event) {
    // Holding Space must not race through a whole conversation.
    if (event.repeat != 0) return std::nullopt;
    // The mask covers the left and the right Alt, either being enough.
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    switch (event.keysym.sym) {
        case SDLK_SPACE:
            return engine::Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (alt) return std::nullopt;
            return engine::Key::Enter;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_UP:
            return engine::Key::Up;
        case SDLK_DOWN:
            return engine::Key::Down;
        case SDLK_TAB:
            // SDL has no symbol for Shift+Tab; only the modifier tells it from Tab.
            return (event.keysym.mod & KMOD_SHIFT) != 0 ? engine::Key::BackTab : engine::Key::Tab;
        case SDLK_ESCAPE:
            return engine::Key::Escape;
        case SDLK_PAGEUP:
            return engine::Key::PageUp;
        case SDLK_PAGEDOWN:
            return engine::Key::PageDown;
        case SDLK_h:
            return engine::Key::H;
        case SDLK_v:
            return engine::Key::V;
        default:
            return std::nullopt;
    }
}

}  // namespace engine::sdl
