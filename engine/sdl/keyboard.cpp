#include "engine/sdl/keyboard.hpp"

namespace engine::sdl {

std::optional<engine::Key> gameKey(const SDL_KeyboardEvent& event) {
    // Holding Space must not race through a whole conversation.
    if (event.repeat != 0) return std::nullopt;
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
        case SDLK_h:
            return engine::Key::H;
        case SDLK_v:
            return engine::Key::V;
        default:
            return std::nullopt;
    }
}

}  // namespace engine::sdl
