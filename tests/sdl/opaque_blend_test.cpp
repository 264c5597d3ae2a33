// The renderer's own blends against SDL's software renderer drawing the same pixels: opaque
// pictures at every alpha, and pictures and texts with an alpha channel of their own, equal in
// every colour byte.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/sdl/opaque_blend.hpp"
#include "engine/sdl/picture_file.hpp"

namespace {

using engine::sdl::Layer;
using engine::sdl::SurfacePtr;

constexpr int kSide = 64;

struct SdlCanvas {
    SdlCanvas()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
    ~SdlCanvas() { SDL_DestroyRenderer(renderer); }
    SDL_Texture* texture(const std::vector<std::uint32_t>& pixels,
                         Uint32 format = SDL_PIXELFORMAT_RGB888) const {
        SDL_Texture* t =
            SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(t, nullptr, pixels.data(), kSide * 4);
        return t;
    }
    // Draws the texture at `alpha` as the game's renderer asks SDL to.
    void draw(SDL_Texture* t, int alpha) const {
        SDL_SetTextureBlendMode(t, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t, static_cast<Uint8>(alpha));
        SDL_RenderCopy(renderer, t, nullptr, nullptr);
    }
    // The bytes `shown` of each pixel: the colours alone, as the spare byte shows nothing.
    std::vector<std::uint32_t> pixels(std::uint32_t shown = 0xffffffu) const {
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        std::vector<std::uint32_t> out(p, p + kSide * kSide);
        for (std::uint32_t& pixel : out) pixel &= shown;
        return out;
    }
    SurfacePtr surface;
    SDL_Renderer* renderer;
};

std::vector<std::uint32_t> noise(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> pixels(kSide * kSide);
    for (std::uint32_t& p : pixels) p = 0xff000000u | (random() & 0xffffffu);
    return pixels;
}

std::vector<std::uint32_t> bytesOf(std::vector<std::uint32_t> pixels,
                                   std::uint32_t shown = 0xffffffu) {
    for (std::uint32_t& p : pixels) p &= shown;
    return pixels;
}

TEST(OpaqueBlendTest, LaysPicturesAsSdlsSoftwareRendererDoes) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    {
        const std::vector<std::uint32_t> below = noise(1), first = noise(2), second = noise(3);
        SdlCanvas sdl;
        SDL_Texture* belowTexture = sdl.texture(below);
        SDL_Texture* firstTexture = sdl.texture(first);
        SDL_Texture* secondTexture = sdl.texture(second);
        const auto layer = [](const std::vector<std::uint32_t>& pixels, int alpha) {
            return Layer{pixels.data(), kSide * 4, alpha};
        };
        for (int alpha = 1; alpha <= 255; ++alpha) {
            SCOPED_TRACE("alpha " + std::to_string(alpha));
            // Over what is drawn already.
            if (alpha < 255) {
                sdl.draw(belowTexture, 255);
                sdl.draw(firstTexture, alpha);
                std::vector<std::uint32_t> own = below;
                engine::sdl::blendOpaque(layer(first, alpha), own.data(), kSide * 4, kSide, kSide);
                ASSERT_EQ(bytesOf(own), sdl.pixels());
            }
            // A cross-fade over black, and a fade from black.
            const int other = 256 - alpha > 255 ? 255 : 256 - alpha;
            for (const bool both : {true, false}) {
                SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
                SDL_RenderClear(sdl.renderer);
                sdl.draw(firstTexture, alpha);
                if (both) sdl.draw(secondTexture, other);
                std::vector<std::uint32_t> own(kSide * kSide);
                const Layer top = layer(second, other);
                engine::sdl::blendOverBlack(layer(first, alpha), both ? &top : nullptr, own.data(),
                                            kSide * 4, kSide, kSide);
                ASSERT_EQ(bytesOf(own), sdl.pixels()) << (both ? "cross-fade" : "fade");
            }
        }
        // Pictures with an alpha channel of their own: as SDL_image gives a PNG's, at full alpha,
        // and as SDL_ttf gives a text, at full alpha and faded (SDL sets a text's spare byte too,
        // so all four bytes count). Their alphas run through every value, 0, 1, 127, 128, 254 and
        // 255 among them: in the top half in runs of eight pixels, below that a new one each pixel.
        struct OwnAlpha {
            engine::sdl::LaidAs laidAs;
            Uint32 format;
            int alpha;  // shown at
            std::uint32_t shownBytes;
        };
        constexpr auto kText = engine::sdl::LaidAs::text;
        for (const OwnAlpha& kind :
             {OwnAlpha{engine::sdl::LaidAs::translucent, SDL_PIXELFORMAT_ABGR8888, 255, 0xffffffu},
              OwnAlpha{kText, SDL_PIXELFORMAT_ARGB8888, 255, 0xffffffffu},
              OwnAlpha{kText, SDL_PIXELFORMAT_ARGB8888, 254, 0xffffffffu},
              OwnAlpha{kText, SDL_PIXELFORMAT_ARGB8888, 128, 0xffffffffu},
              OwnAlpha{kText, SDL_PIXELFORMAT_ARGB8888, 127, 0xffffffffu},
              OwnAlpha{kText, SDL_PIXELFORMAT_ARGB8888, 1, 0xffffffffu}}) {
            SCOPED_TRACE((kind.laidAs == kText ? "text at " : "picture at ") +
                         std::to_string(kind.alpha));
            std::vector<std::uint32_t> translucent = noise(4);
            for (std::size_t i = 0; i < translucent.size(); ++i) {
                const std::size_t step = i < translucent.size() / 2 ? i / 8 : i;
                translucent[i] =
                    (translucent[i] & 0xffffffu) | static_cast<std::uint32_t>(step * 3 % 256) << 24;
            }
            SDL_Texture* translucentTexture = sdl.texture(translucent, kind.format);
            sdl.draw(belowTexture, 255);
            SDL_SetTextureBlendMode(translucentTexture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(translucentTexture, static_cast<Uint8>(kind.alpha));
            SDL_RenderCopy(sdl.renderer, translucentTexture, nullptr, nullptr);
            const auto laid = [&](int strip) {
                std::vector<std::uint32_t> own = below;
                for (int x = 0; x < kSide; x += strip) {
                    const int w = std::min(strip, kSide - x);
                    engine::sdl::blendOwnAlpha(kind.laidAs,
                                               Layer{translucent.data() + x, kSide * 4, kind.alpha},
                                               own.data() + x, kSide * 4, w, kSide);
                }
                return bytesOf(own, kind.shownBytes);
            };
            const std::vector<std::uint32_t> drawn = sdl.pixels(kind.shownBytes);
            // A width the vector loop leaves a pixel of and one too narrow for it; then strips
            // too narrow for it all through, so that the plain loop sees every alpha too.
            EXPECT_EQ(laid(kSide - 3), drawn);
            EXPECT_EQ(laid(3), drawn);
            SDL_DestroyTexture(translucentTexture);
        }
        SDL_DestroyTexture(belowTexture);
        SDL_DestroyTexture(firstTexture);
        SDL_DestroyTexture(secondTexture);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
