#include "engine/sdl/cursor.hpp"

namespace engine::sdl {

PointerCursor::PointerCursor()
    : arrowCursor_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      handCursor_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

PointerCursor::~PointerCursor() {
    if (handCursor_ != nullptr) SDL_FreeCursor(handCursor_);
    if (arrowCursor_ != nullptr) SDL_FreeCursor(arrowCursor_);
}

void PointerCursor::update(const engine::Engine& engine, std::optional<engine::Vec2> pointer) {
    const bool hand = pointer && engine.takerAt(*pointer) != nullptr;
    if (hand == hand_) return;
    hand_ = hand;
    // Without the system's cursors (no window system) the pointer stays as it is.
    SDL_Cursor* cursor = hand ? handCursor_ : arrowCursor_;
    if (cursor != nullptr) SDL_SetCursor(cursor);
}

}  // namespace engine::sdl
