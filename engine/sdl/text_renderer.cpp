/*
 * Turns styled text into one ARGB surface: the content is split into lines, SDL_ttf renders each
 * on its own, and the results are stacked at the font's line skip. Fonts are kept per family and
 * size until destruction. Without a font the caller gets a null surface and an approximate size.
 */
#include "engine/sdl/text_renderer.hpp"

#include <algorithm>
#include <vector>

#include "engine/doubles/null_renderer.hpp"

namespace engine::sdl {

namespace {

// Gives at least one line: "a\r\n\nb" becomes "a", "" and "b", and empty content one empty line.
std::vector<std::string> splitLines(const std::string& content) {
    std::vector<std::string> lines(1);
    for (char c : content) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

TextRenderer::TextRenderer(engine::Console& console) : console_(console) {
    ready_ = TTF_Init() == 0;
    if (!ready_) console_.warn(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Fonts have to be closed before TTF_Quit; those that failed to open are null entries.
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
}

TTF_Font* TextRenderer::font(const std::string& family, int size) {
    const auto key = std::make_pair(family, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    auto file = files_.find(family);
    if (file == files_.end()) {
        file = files_.emplace(family, lookup_.find(family).string()).first;
    }
    TTF_Font* font = nullptr;
    if (ready_ && !file->second.empty()) font = TTF_OpenFont(file->second.c_str(), size);
    if (font == nullptr) console_.warn("no font for text in " + family);
    // A failure is kept too, as null, so it is warned of once per family and size.
    fonts_[key] = font;
    return font;
}

TextRenderer::Rendered TextRenderer::render(const TextStyle& style, const std::string& content) {
    TTF_Font* face = font(style.font, std::max(1, style.size));
    if (face == nullptr) return {nullptr, approximateTextSize(style, content)};

    const std::vector<std::string> lines = splitLines(content);
    const SDL_Color color{style.color.r, style.color.g, style.color.b, 255};
    const int lineSkip = TTF_FontLineSkip(face);
    std::vector<SurfacePtr> rendered;
    int width = 0;
    for (const auto& line : lines) {
        // An empty line leaves a null entry, so that an index in `rendered` stays the line's
        // number.
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(face, line.c_str(), color);
        if (s != nullptr) width = std::max(width, s->w);
        rendered.emplace_back(s);
    }
    // Empty lines count: three lines at a skip of 20 make 60.
    const int height = lineSkip * static_cast<int>(lines.size());
    Rendered result{nullptr, {static_cast<double>(width), static_cast<double>(height)}};
    if (width == 0) return result;

    result.surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result.surface) return result;
    SDL_FillRect(result.surface.get(), nullptr, 0);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i]) continue;
        // Copies colour and alpha unchanged; blending onto the transparent surface would scale the
        // colour by alpha and darken soft edges.
        SDL_SetSurfaceBlendMode(rendered[i].get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{0, lineSkip * static_cast<int>(i), rendered[i]->w, rendered[i]->h};
        SDL_BlitSurface(rendered[i].get(), nullptr, result.surface.get(), &at);
    }
    return result;
}

}  // namespace engine::sdl
