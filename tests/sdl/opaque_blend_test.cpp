// The renderer's own blends against SDL's software renderer drawing the same pixels: opaque
// pictures at every alpha, and pictures with an alpha channel of their own, equal in every colour
// byte.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/sdl/opaque_blend.hpp"
#include "engine/sdl/picture_file.hpp"

namespace {

using engine::sdl::OpaqueLayer;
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
    std::vector<std::uint32_t> colours() const {
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        std::vector<std::uint32_t> out(p, p + kSide * kSide);
        for (std::uint32_t& pixel : out) pixel &= 0xffffffu;  // the spare byte shows nothing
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

std::vector<std::uint32_t> colourBytes(std::vector<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) p &= 0xffffffu;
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
            return OpaqueLayer{pixels.data(), kSide * 4, alpha};
        };
        for (int alpha = 1; alpha <= 255; ++alpha) {
            SCOPED_TRACE("alpha " + std::to_string(alpha));
            // Over what is drawn already.
            if (alpha < 255) {
                sdl.draw(belowTexture, 255);
                sdl.draw(firstTexture, alpha);
                std::vector<std::uint32_t> own = below;
                engine::sdl::blendOpaque(layer(first, alpha), own.data(), kSide * 4, kSide, kSide);
                ASSERT_EQ(colourBytes(own), sdl.colours());
            }
            // A cross-fade over black, and a fade from black.
            const int other = 256 - alpha > 255 ? 255 : 256 - alpha;
            for (const bool both : {true, false}) {
                SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
                SDL_RenderClear(sdl.renderer);
                sdl.draw(firstTexture, alpha);
                if (both) sdl.draw(secondTexture, other);
                std::vector<std::uint32_t> own(kSide * kSide);
                const OpaqueLayer top = layer(second, other);
                engine::sdl::blendOverBlack(layer(first, alpha), both ? &top : nullptr, own.data(),
                                            kSide * 4, kSide, kSide);
                ASSERT_EQ(colourBytes(own), sdl.colours()) << (both ? "cross-fade" : "fade");
            }
        }
        // A picture with an alpha channel of its own (as SDL_image gives a PNG's), at full alpha;
        // its alphas run through every value, 0 and 255 among them: in its top half in runs of
        // eight pixels, below that a new one each pixel.
        std::vector<std::uint32_t> translucent = noise(4);
        for (std::size_t i = 0; i < translucent.size(); ++i) {
            const std::size_t step = i < translucent.size() / 2 ? i / 8 : i;
            translucent[i] =
                (translucent[i] & 0xffffffu) | static_cast<std::uint32_t>(step * 3 % 256) << 24;
        }
        SDL_Texture* translucentTexture = sdl.texture(translucent, SDL_PIXELFORMAT_ABGR8888);
        sdl.draw(belowTexture, 255);
        SDL_SetTextureBlendMode(translucentTexture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(sdl.renderer, translucentTexture, nullptr, nullptr);
        std::vector<std::uint32_t> own = below;
        // In two parts: a width the vector loop leaves a pixel of, and one too narrow for it.
        constexpr int kLeft = kSide - 3;
        engine::sdl::blendTranslucent(translucent.data(), kSide * 4, own.data(), kSide * 4, kLeft,
                                      kSide);
        engine::sdl::blendTranslucent(translucent.data() + kLeft, kSide * 4, own.data() + kLeft,
                                      kSide * 4, kSide - kLeft, kSide);
        EXPECT_EQ(colourBytes(own), sdl.colours());
        SDL_DestroyTexture(translucentTexture);
        SDL_DestroyTexture(belowTexture);
        SDL_DestroyTexture(firstTexture);
        SDL_DestroyTexture(secondTexture);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
