/*
 * Turns SDL's mouse and finger events into a single engine touch in stage points. The source that
 * begins a touch owns it until it ends or is cancelled, and presses from elsewhere are dropped
 * meanwhile. Each position sent is remembered, since a cancel comes with none of its own.
 */
#include "engine/sdl/touch_input.hpp"

namespace engine::sdl {

void TouchInput::send(engine::Engine& engine, engine::TouchPhase phase, double x, double y) {
    lastX_ = x;
    lastY_ = y;
    engine.touch(phase, x, y);
}

void TouchInput::cancel(engine::Engine& engine) {
    if (source_ == Source::None) return;
    // Cleared before the engine is told, so a second cancel, even from within that call, sends
    // nothing.
    source_ = Source::None;
    engine.touch(engine::TouchPhase::Cancelled, lastX_, lastY_);
}

void TouchInput::handle(const SDL_Event& event, engine::Engine& engine, int windowWidth,
                        int windowHeight) {
    using engine::TouchPhase;
    // On a window 2048 wide the factor is 0.5, so a mouse at x 600 lands on stage x 300; a size of
    // 0 falls back to 1 rather than dividing by it.
    const double toStageX = windowWidth > 0 ? kStageWidth / windowWidth : 1;
    const double toStageY = windowHeight > 0 ? kStageHeight / windowHeight : 1;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event.button;
            // A finger already arrives as a finger; its copy as a mouse is passed over.
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            const double x = b.x * toStageX, y = b.y * toStageY;
            if (event.type == SDL_MOUSEBUTTONDOWN && source_ == Source::None) {
                source_ = Source::Mouse;
                send(engine, TouchPhase::Began, x, y);
            } else if (event.type == SDL_MOUSEBUTTONUP && source_ == Source::Mouse) {
                source_ = Source::None;
                send(engine, TouchPhase::Ended, x, y);
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return;
            send(engine, TouchPhase::Moved, m.x * toStageX, m.y * toStageY);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = event.tfinger;
            // Finger positions are fractions of the window, which is the whole stage.
            const double x = f.x * kStageWidth, y = f.y * kStageHeight;
            if (event.type == SDL_FINGERDOWN) {
                // A second finger is ignored, and does not take over when the first lifts: it must
                // come down again.
                if (source_ != Source::None) return;
                source_ = Source::Finger;
                device_ = f.touchId;
                finger_ = f.fingerId;
                send(engine, TouchPhase::Began, x, y);
                return;
            }
            // Both ids must match, so other fingers cannot move or end the touch.
            if (source_ != Source::Finger || f.touchId != device_ || f.fingerId != finger_) return;
            if (event.type == SDL_FINGERUP) source_ = Source::None;
            send(engine, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, x, y);
            return;
        }
        default:
            return;
    }
}

}  // namespace engine::sdl
