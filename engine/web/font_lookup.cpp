// The page has no fontconfig and no system fonts: it ships with the one font that the desktop
// draws the game's text in (DejaVu Sans, where Verdana is not installed), for every family.

#include "engine/sdl/font_lookup.hpp"

namespace engine::sdl {

FontLookup::FontLookup() = default;

FontLookup::~FontLookup() = default;

std::filesystem::path FontLookup::find(const std::string&) {
    return "/fonts/DejaVuSans.ttf";
}

}  // namespace engine::sdl
