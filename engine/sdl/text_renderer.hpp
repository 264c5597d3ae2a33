#pragma once
// Text through SDL_ttf: explicit line breaks only, every line left-aligned under the first.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/interfaces.hpp"
#include "engine/sdl/font_lookup.hpp"
#include "engine/sdl/picture_file.hpp"

namespace engine::sdl {

class TextRenderer {
  public:
    explicit TextRenderer(engine::Console& console);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    struct Rendered {
        SurfacePtr surface;  // null when nothing is visible (an empty text, no font)
        Size size;
    };
    Rendered render(const TextStyle& style, const std::string& content);

  private:
    TTF_Font* font(const std::string& family, int size);

    engine::Console& console_;
    FontLookup lookup_;
    std::map<std::string, std::string> files_;  // family -> font file ("" when none)
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool ready_ = false;
};

}  // namespace engine::sdl
