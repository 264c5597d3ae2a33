#pragma once
// The mouse and the touchscreen as the engine's one touch: the left button held down, or the
// first finger down, in stage coordinates through the window's stretch.

#include <SDL.h>

#include "engine/engine.hpp"

namespace engine::sdl {

class TouchInput {
  public:
    // Hands the event to the engine when it is part of a touch. `windowWidth` and
    // `windowHeight` are the window's size in the mouse's units.
    void handle(const SDL_Event& event, engine::Engine& engine, int windowWidth, int windowHeight);
    // The window lost the input focus: a touch under way is cancelled.
    void cancel(engine::Engine& engine);

  private:
    enum class Source { None, Mouse, Finger };
    void send(engine::Engine& engine, engine::TouchPhase phase, double x, double y);

    Source source_ = Source::None;
    SDL_TouchID device_ = 0;
    SDL_FingerID finger_ = 0;
    double lastX_ = 0;
    double lastY_ = 0;
};

}  // namespace engine::sdl
