// The screenshot's PNG: read back by another decoder, every pixel is the one written.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/png_encoder.hpp"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Two pictures of different sizes through one encoder, which keeps its buffers between them.
TEST(PngEncoderTest, EveryPixelReadsBackAsWritten) {
    engine::sdl::PngEncoder encoder;
    for (const auto& [w, h] : {std::pair{37, 23}, std::pair{12, 40}}) {
        SCOPED_TRACE(w);
        // Colours that run up and down across rows and columns, so that a row filtered against
        // the wrong neighbour, or a channel out of place, shows.
        Surface picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
        ASSERT_TRUE(picture);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(
                static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < w; ++x) {
                row[x] = SDL_MapRGB(picture->format, static_cast<Uint8>(x * 7 + y * 31 + w),
                                    static_cast<Uint8>(255 - y * 11), static_cast<Uint8>(x * y));
            }
        }
        const std::string& png = encoder.encode(*picture);
        ASSERT_FALSE(png.empty());
        // The reader closes the memory stream it is given.
        Surface read(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())),
                                 /*freesrc=*/1));
        ASSERT_TRUE(read) << IMG_GetError();
        Surface back(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB888, 0));
        ASSERT_EQ(back->w, w);
        ASSERT_EQ(back->h, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto at = [&](const SDL_Surface* s) {
                    return reinterpret_cast<const std::uint32_t*>(
                               static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x] &
                           0xffffff;
                };
                ASSERT_EQ(at(back.get()), at(picture.get())) << x << "," << y;
            }
        }
    }
}

TEST(PngEncoderTest, OnlyXrgbPicturesAreEncoded) {
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    engine::sdl::PngEncoder encoder;
    EXPECT_TRUE(encoder.encode(*rgba).empty());
}

}  // namespace
