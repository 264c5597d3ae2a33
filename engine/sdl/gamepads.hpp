#pragma once
// Gamepads through SDL's game-controller API: each one plugged in (at start or later) is opened,
// and each unplugged one closed. Its buttons, and its left stick pushed past a threshold, come to
// the engine as the keys they stand for (engine::keyOf), so that a pad plays as the keyboard.

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/engine.hpp"

namespace engine::sdl {

class Gamepads {
  public:
    // Without SDL's game-controller part (no joystick support) there are none, and nothing else
    // changes.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes the event when it is a gamepad's; false for any other event.
    bool handle(const SDL_Event& event, engine::Engine& engine);
    // How many gamepads are open now.
    int count() const { return static_cast<int>(open_.size()); }

  private:
    struct Stick {
        std::optional<engine::Key> x, y;  // the arrow each axis holds down, if any
    };
    void plugged(int deviceIndex);
    void unplugged(SDL_JoystickID id);
    void axis(const SDL_ControllerAxisEvent& event, engine::Engine& engine);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::map<SDL_JoystickID, Stick> sticks_;
};

// The game's button a controller button stands for; none for the ones the game leaves alone.
std::optional<engine::PadButton> padButton(Uint8 button);

}  // namespace engine::sdl
