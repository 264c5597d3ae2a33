/*
 * Turns SDL's controller events into key presses and releases for the engine. Device events open
 * and close controllers, kept by SDL's instance id; button events pass straight through as keys.
 * Stick motion is compared with the arrow that axis already holds, remembered under the same id,
 * so the engine hears of changes only.
 */
#include "engine/sdl/gamepads.hpp"

#include <cstdlib>

namespace engine::sdl {

namespace {

// A stick pushed past this is an arrow held down; let back under the second, let go. The gap
// keeps a stick held near the threshold from chattering.
constexpr int kPushed = 16000;
// With these two, a stick at 20000 presses its arrow, at 12000 still holds it and at 7000 lets it
// go.
constexpr int kLetGo = 8000;

}  // namespace

std::optional<engine::PadButton> padButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return engine::PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return engine::PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return engine::PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return engine::PadButton::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return engine::PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return engine::PadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return engine::PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return engine::PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return engine::PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return engine::PadButton::Right;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return engine::PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return engine::PadButton::RightShoulder;
        // SDL's other buttons, such as the guide button and the stick presses, give no key.
        default:
            return std::nullopt;
    }
}

Gamepads::Gamepads() {
    // The pads already plugged in come as device-added events, as later ones do.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
    // Controllers are closed while the subsystem that owns them is still up.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::plugged(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as pads come and go; the instance id stays with the pad, and later
    // events carry it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts the opens of a controller, so opening one twice would outlast the single close
    // made for it.
    if (open_.contains(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        open_[id] = controller;
    }
}

void Gamepads::unplugged(SDL_JoystickID id) {
    const auto it = open_.find(id);
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    sticks_.erase(id);
}

void Gamepads::axis(const SDL_ControllerAxisEvent& event, engine::Engine& engine) {
    const bool across = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!across && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // A reference into the map, with an empty entry made at the pad's first motion, so that
    // assigning to it below is what remembers the arrow.
    std::optional<engine::Key>& held = across ? sticks_[event.which].x : sticks_[event.which].y;
    const int value = event.value;
    // Between the two thresholds neither branch applies and the arrow stays as it was.
    std::optional<engine::Key> wanted = held;
    if (std::abs(value) >= kPushed) {
        wanted = across ? (value > 0 ? engine::Key::Right : engine::Key::Left)
                        : (value > 0 ? engine::Key::Down : engine::Key::Up);
    } else if (std::abs(value) < kLetGo) {
        wanted.reset();
    }
    if (wanted == held) return;
    // The old arrow goes up before the new one goes down: a jump from 20000 to -20000 across gives
    // Right up, then Left down, in one event.
    if (held) engine.key(*held, engine::KeyPhase::Up);
    held = wanted;
    if (held) engine.key(*held, engine::KeyPhase::Down);
}

bool Gamepads::handle(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            plugged(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here the event holds an instance id, where the added event holds a device index.
            unplugged(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = padButton(event.cbutton.button)) {
                engine.key(engine::keyOf(*button), event.type == SDL_CONTROLLERBUTTONDOWN
                                                       ? engine::KeyPhase::Down
                                                       : engine::KeyPhase::Up);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axis(event.caxis, engine);
            return true;
        default:
            return false;
    }
}

}  // namespace engine::sdl
