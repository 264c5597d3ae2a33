#include "engine/sdl/espeak_library.hpp"

namespace engine::sdl {

std::unique_ptr<EspeakLibrary> EspeakLibrary::load(std::string& error) {
    auto library = std::make_unique<EspeakLibrary>();
    // The soname has stood since the library's first release under this name. Never unmapped,
    // as FFmpeg: what it keeps in its globals stays reachable to the end.
    if (!library->libraries_.open({"libespeak-ng.so.1"}, SharedLibraries::Unmap::Never, error))
        return nullptr;
#define QUARN_ESPEAK_BIND(name) \
    if (!library->libraries_.bind(library->name, #name, error)) return nullptr;
    QUARN_ESPEAK_FUNCTIONS(QUARN_ESPEAK_BIND)
#undef QUARN_ESPEAK_BIND
    return library;
}

}  // namespace engine::sdl
