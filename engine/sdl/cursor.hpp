#pragma once
// The mouse pointer: a hand over whatever would take a touch there, an arrow elsewhere. The
// engine's own hit test decides (Engine::takerAt), the one the touch dispatch uses.

#include <SDL.h>

#include <optional>

#include "engine/engine.hpp"

namespace engine::sdl {

class PointerCursor {
  public:
    PointerCursor();
    ~PointerCursor();
    PointerCursor(const PointerCursor&) = delete;
    PointerCursor& operator=(const PointerCursor&) = delete;

    // Once a display frame, with where the pointer is on the stage (none: outside the window).
    void update(const engine::Engine& engine, std::optional<engine::Vec2> pointer);
    bool showsHand() const { return hand_; }

  private:
    SDL_Cursor* arrowCursor_;
    SDL_Cursor* handCursor_;
    bool hand_ = false;
};

}  // namespace engine::sdl
