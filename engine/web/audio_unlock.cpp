#include "engine/web/audio_unlock.hpp"

#include <emscripten.h>

namespace engine::web {

namespace {

// SDL keeps its AudioContext in Module.SDL2 once the device is open; the film element is
// engine/web/browser_video.cpp's. Listened for on the window, before the page's own handlers
// (which may stop a touch going further).
EM_JS(void, quarn_unlock_sound_on_gestures, (), {
    if (Module.quarnSoundUnlocking) return;
    Module.quarnSoundUnlocking = true;
    var unlock = function() {
        var context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state != "running") context.resume().catch(function(){});
        var film = Module.quarnFilm;
        if (film && film.silencedByPolicy) {
            film.silencedByPolicy = false;
            film.element.muted = false;
        }
    };
    [ "pointerup", "touchend", "mouseup", "click", "keydown" ].forEach(function(name) {
        window.addEventListener(name, unlock, {capture : true, passive : true});
    });
});

}  // namespace

void unlockSoundOnGestures() {
    quarn_unlock_sound_on_gestures();
}

}  // namespace engine::web
