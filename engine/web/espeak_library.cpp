// The page links eSpeak NG in, so its functions are there from the start; its voice data is one
// of the page's files.

#include "engine/sdl/espeak_library.hpp"

namespace engine::sdl {

std::unique_ptr<EspeakLibrary> EspeakLibrary::load(std::string&) {
    auto library = std::make_unique<EspeakLibrary>();
#define QUARN_ESPEAK_BIND(name) library->name = &::name;
    QUARN_ESPEAK_FUNCTIONS(QUARN_ESPEAK_BIND)
#undef QUARN_ESPEAK_BIND
    return library;
}

}  // namespace engine::sdl
