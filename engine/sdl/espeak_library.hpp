#pragma once
// eSpeak NG's functions as the voice calls them, found when the first text is read aloud: a
// game played without the voice never loads the synthesiser, and one without it installed
// plays on silent.

#include <espeak-ng/espeak_ng.h>

#include <memory>
#include <string>

#include "engine/sdl/shared_libraries.hpp"

namespace engine::sdl {

// Every eSpeak NG function the game calls, once.
#define QUARN_ESPEAK_FUNCTIONS(X)  \
    X(espeak_ng_InitializePath)    \
    X(espeak_ng_Initialize)        \
    X(espeak_ng_ClearErrorContext) \
    X(espeak_ng_InitializeOutput)  \
    X(espeak_ng_SetVoiceByName)    \
    X(espeak_ng_GetSampleRate)     \
    X(espeak_ng_GetStatusCodeMessage) X(espeak_SetSynthCallback) X(espeak_ng_Synthesize)

struct EspeakLibrary {
#define QUARN_ESPEAK_POINTER(name) decltype(&::name) name = nullptr;
    QUARN_ESPEAK_FUNCTIONS(QUARN_ESPEAK_POINTER)
#undef QUARN_ESPEAK_POINTER

    // Null, with `error` set, when the library or a function is missing.
    static std::unique_ptr<EspeakLibrary> load(std::string& error);

  private:
    SharedLibraries libraries_;
};

}  // namespace engine::sdl
