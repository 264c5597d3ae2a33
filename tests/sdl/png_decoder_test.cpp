// The pictures' PNG decoder: every kind of PNG the game could be given reads as its pixels, and
// a damaged one, however damaged, is a picture or an error (the placeholder), soon: never a loop.

#include <libdeflate.h>
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/picture_file.hpp"
#include "engine/sdl/png_decoder.hpp"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kWidth = 24, kHeight = 16, kPaletteSize = 16;

struct Kind {
    const char* what;
    int colorType;
    int bitDepth;
    int interlace = PNG_INTERLACE_NONE;
};

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Neighbouring pixels differ, and the alpha runs down the rows.
Rgba expected(const Kind& kind, int x, int y) {
    const int v = (x * 37 + y * 11) % 256, a = 255 - y * 8;
    const bool alpha = (kind.colorType & PNG_COLOR_MASK_ALPHA) != 0;
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        const int i = (x + y) % kPaletteSize;
        return {i * 16, 255 - i * 16, i * 5, 255 - i * 10};
    }
    if ((kind.colorType & PNG_COLOR_MASK_COLOR) == 0) return {v, v, v, alpha ? a : 255};
    return {v, (v + 85) % 256, (v + 170) % 256, alpha ? a : 255};
}

void appendPngBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// The picture above written in `kind` with libpng's own writer; a 16-bit channel's low byte is
// noise that reading to 8 bits drops.
Bytes pngOf(const Kind& kind) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendPngBytes, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, kind.bitDepth, kind.colorType, kind.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color colours[kPaletteSize];
        png_byte alphas[kPaletteSize];
        for (int i = 0; i < kPaletteSize; ++i) {
            const Rgba c = expected(kind, i, 0);
            colours[i] = {static_cast<png_byte>(c.r), static_cast<png_byte>(c.g),
                          static_cast<png_byte>(c.b)};
            alphas[i] = static_cast<png_byte>(c.a);
        }
        png_set_PLTE(png, info, colours, kPaletteSize);
        png_set_tRNS(png, info, alphas, kPaletteSize, nullptr);
    }
    // An ancillary chunk before the pixels, as the game's own pictures have: a length grown
    // past the end of the file there once made the loader loop for ever.
    png_color_16 background{};
    png_set_bKGD(png, info, &background);
    std::vector<Bytes> rows(kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba c = expected(kind, x, y);
            std::vector<int> channels;
            if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
                channels = {(x + y) % kPaletteSize};
            } else {
                channels = {c.r};
                if ((kind.colorType & PNG_COLOR_MASK_COLOR) != 0) channels = {c.r, c.g, c.b};
                if ((kind.colorType & PNG_COLOR_MASK_ALPHA) != 0) channels.push_back(c.a);
            }
            for (const int value : channels) {
                rows[y].push_back(static_cast<unsigned char>(value));
                if (kind.bitDepth == 16) rows[y].push_back(static_cast<unsigned char>(x ^ y));
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (Bytes& row : rows) pointers.push_back(row.data());
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::uint32_t bigEndianAt(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

void putBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// The header chunk saying another size, its checksum made to match, so that only the size is
// wrong: the pixels that follow are far too few.
Bytes claiming(Bytes png, std::uint32_t width, std::uint32_t height) {
    constexpr std::size_t kIhdrType = 12, kIhdrData = 16, kIhdrCrc = 29;
    putBigEndian(png, kIhdrData, width);
    putBigEndian(png, kIhdrData + 4, height);
    putBigEndian(png, kIhdrCrc, libdeflate_crc32(0, png.data() + kIhdrType, kIhdrCrc - kIhdrType));
    return png;
}

TEST(PngDecoderTest, EveryKindOfPngReadsAsItsPixels) {
    std::vector<unsigned char> pixels;
    const Kind kinds[] = {
        {"RGBA", PNG_COLOR_TYPE_RGBA, 8},
        {"RGB", PNG_COLOR_TYPE_RGB, 8},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGBA, 16},
        {"16-bit interlaced RGB", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_ADAM7},
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        std::string error;
        const engine::sdl::SurfacePtr surface(engine::sdl::decodePng(pngOf(kind), pixels, error));
        ASSERT_TRUE(surface) << error;
        ASSERT_EQ(surface->w, kWidth);
        ASSERT_EQ(surface->h, kHeight);
        const bool alpha = kind.colorType == PNG_COLOR_TYPE_PALETTE ||
                           (kind.colorType & PNG_COLOR_MASK_ALPHA) != 0;
        EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(surface->format->format), alpha);
        for (int y = 0; y < kHeight; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < kWidth; ++x) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(reinterpret_cast<const std::uint32_t*>(row)[x], surface->format, &r, &g,
                            &b, &a);
                ASSERT_EQ((Rgba{r, g, b, a}), expected(kind, x, y)) << x << "," << y;
            }
        }
    }
}

// Each damage either still decodes (a flip in an ancillary chunk, say) at the size the file
// says, or fails with a reason. A damage that made the decoder loop would hang this test.
TEST(PngDecoderTest, ADamagedPngIsAPictureOrAnErrorAndNeverALoop) {
    std::vector<unsigned char> pixels;
    const Bytes sound = pngOf({"RGBA", PNG_COLOR_TYPE_RGBA, 8});
    std::vector<std::pair<std::string, Bytes>> damaged;
    std::mt19937 random(25);
    for (int seed = 0; seed < 400; ++seed) {
        Bytes bytes = sound;
        for (int flip = 0; flip < 19; ++flip) bytes[random() % bytes.size()] ^= 1u << random() % 8;
        damaged.emplace_back("19 bits flipped, draw " + std::to_string(seed), bytes);
    }
    for (std::size_t at = 0; at < sound.size(); ++at) {
        Bytes bytes = sound;
        bytes[at] ^= 0xff;
        damaged.emplace_back("byte " + std::to_string(at) + " inverted", bytes);
        damaged.emplace_back("cut after " + std::to_string(at) + " bytes",
                             Bytes(sound.begin(), sound.begin() + static_cast<long>(at)));
    }
    for (const auto& [w, h] :
         {std::pair{100000u, 100000u}, std::pair{16384u, 16384u}, std::pair{0x7fffffffu, 1u},
          std::pair{16385u, 1u}, std::pair{4000u, 4000u}}) {
        damaged.emplace_back("claiming " + std::to_string(w) + " x " + std::to_string(h),
                             claiming(sound, w, h));
    }
    for (const auto& [what, bytes] : damaged) {
        std::string error;
        const engine::sdl::SurfacePtr surface(engine::sdl::decodePng(bytes, pixels, error));
        if (surface) {
            EXPECT_EQ(static_cast<std::uint32_t>(surface->w), bigEndianAt(bytes, 16)) << what;
            EXPECT_EQ(static_cast<std::uint32_t>(surface->h), bigEndianAt(bytes, 20)) << what;
        } else {
            EXPECT_FALSE(error.empty()) << what;
        }
    }
}

}  // namespace
