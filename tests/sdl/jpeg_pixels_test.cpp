// A JPEG's pixels, as the software renderer's readable texture and as an upload, are SDL_image's
// decode of the same file byte for byte, also when the texture of a picture let go is decoded
// into again; a header claiming a vast picture is an error, not a try at the memory.

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/sdl/picture_file.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/texture.hpp"
#include "engine/testing/harness.hpp"
#include "tests/sdl/fixtures.hpp"
#include "tests/sdl/headless_game.hpp"

namespace {

// Red, green and blue of each pixel, row after row: the spare byte of SDL's RGB888 left out.
using Rgb = std::vector<std::uint8_t>;

Rgb rgbOf(const void* pixels, int pitch, int width, int height) {
    Rgb out;
    out.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels) + std::ptrdiff_t{y} * pitch;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, row + std::ptrdiff_t{x} * 4, 4);
            out.push_back(static_cast<std::uint8_t>(p >> 16));
            out.push_back(static_cast<std::uint8_t>(p >> 8));
            out.push_back(static_cast<std::uint8_t>(p));
        }
    }
    return out;
}

Rgb sdlImageDecode(const std::filesystem::path& file, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (s == nullptr) return {};
    width = s->w;
    height = s->h;
    Rgb out = rgbOf(s->pixels, s->pitch, s->w, s->h);
    SDL_FreeSurface(s);
    return out;
}

class JpegPixelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
        canvas = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(canvas, nullptr) << SDL_GetError();
        device.renderer = SDL_CreateSoftwareRenderer(canvas);
        ASSERT_NE(device.renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        device.destroy();
        SDL_FreeSurface(canvas);
        SDL_Quit();
    }

    // The texture's pixels, read back through its lock (readable) or drawn onto the canvas.
    Rgb decode(const std::filesystem::path& file, bool readable, int& width, int& height) {
        std::string error;
        SDL_Texture* texture = loader.loadTexture(device, file, readable, error);
        EXPECT_NE(texture, nullptr) << error;
        if (texture == nullptr) return {};
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        Rgb out;
        if (readable) {
            void* pixels = nullptr;
            int pitch = 0;
            EXPECT_EQ(SDL_LockTexture(texture, nullptr, &pixels, &pitch), 0) << SDL_GetError();
            out = rgbOf(pixels, pitch, width, height);
            SDL_UnlockTexture(texture);
        } else {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            const SDL_Rect area{0, 0, width, height};
            SDL_RenderCopy(device.renderer, texture, nullptr, &area);
            SDL_RenderFlush(device.renderer);
            out = rgbOf(canvas->pixels, canvas->pitch, width, height);
        }
        device.letGo(texture);
        return out;
    }

    SDL_Surface* canvas = nullptr;
    engine::sdl::RenderDevice device;
    engine::sdl::PictureLoader loader;
};

TEST_F(JpegPixelsTest, AreSdlImagesDecodeOfTheFile) {
    const sdltest::TempDir dir("quarn-jpeg-pixels");
    // A width that is no multiple of 8 and a height that is no multiple of 16: the edges of the
    // blocks and of the rows.
    const std::filesystem::path odd = dir.path() / "odd.jpg";
    ASSERT_TRUE(sdltest::runFfmpeg("-f lavfi -i testsrc=size=203x117 -frames:v 1 " + odd.string()));
    const std::filesystem::path assets = engine::testing::testAssetsDir();
    // Two slides of one size, in turn: the second is decoded into the texture the first let go.
    const std::vector<std::filesystem::path> files = {assets / "HouseMorning/WilliamSmile.jpg",
                                                      assets / "HouseMorning/NessaSmile.jpg", odd,
                                                      assets / "HouseMorning/WilliamSmile.jpg"};
    for (const bool readable : {true, false}) {
        for (const auto& file : files) {
            int expectedWidth = 0, expectedHeight = 0, width = 0, height = 0;
            const Rgb expected = sdlImageDecode(file, expectedWidth, expectedHeight);
            ASSERT_FALSE(expected.empty()) << file << ": " << IMG_GetError();
            const Rgb decoded = decode(file, readable, width, height);
            EXPECT_EQ(width, expectedWidth) << file;
            EXPECT_EQ(height, expectedHeight) << file;
            EXPECT_TRUE(decoded == expected) << file << (readable ? " (readable)" : " (uploaded)");
        }
    }
}

// A small JPEG whose start-of-frame claims `height` x `width`.
std::filesystem::path vastJpeg(const std::filesystem::path& dir, unsigned height, unsigned width) {
    const std::filesystem::path file = dir / "vast.jpg";
    if (!sdltest::runFfmpeg("-f lavfi -i testsrc=size=64x32 -frames:v 1 " + file.string())) {
        return {};
    }
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t at = 2;
    while (at + 9 < bytes.size() && bytes[at + 1] != 0xC0) {
        at += 2 + bytes[at + 2] * 256 + bytes[at + 3];
    }
    if (at + 9 >= bytes.size()) return {};
    const unsigned char sides[4] = {
        static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
        static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width)};
    std::memcpy(&bytes[at + 5], sides, 4);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return file;
}

TEST_F(JpegPixelsTest, AHeaderBeyondTheBoundsIsAnError) {
    const sdltest::TempDir dir("quarn-jpeg-bounds");
    // One side too long, the other; or too many pixels.
    const struct { unsigned height, width; } cases[] = {{32, 65000}, {65000, 32}, {9000, 9000}};
    for (const auto& c : cases) {
        const std::filesystem::path file = vastJpeg(dir.path(), c.height, c.width);
        ASSERT_FALSE(file.empty());
        for (const bool readable : {true, false}) {
            std::string error;
            EXPECT_EQ(loader.loadTexture(device, file, readable, error), nullptr)
                << c.width << " x " << c.height;
            EXPECT_NE(error.find("larger"), std::string::npos) << error;
        }
    }
}

// Nor does the game make a placeholder of the size the header claims.
TEST(JpegBoundsTest, AVastPictureIsAPlaceholderOfNoClaimedSize) {
    const sdltest::TempDir dir("quarn-jpeg-vast");
    ASSERT_FALSE(vastJpeg(dir.path(), 60000, 60000).empty());
    sdltest::HeadlessGame game(dir.path());
    engine::Engine& e = *game.engine;
    ::testing::internal::CaptureStderr();
    engine::Image& picture = e.newImage(e.stage().scenes(), "vast.jpg", 0, 0);
    EXPECT_TRUE(e.renderer().screenshot(e.stage(), dir.path() / "shot.png"));
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(picture.texture().missing);
    EXPECT_EQ(picture.size().width, engine::sdl::SdlRenderer::kPlaceholderSize.width);
    EXPECT_NE(warnings.find("vast.jpg"), std::string::npos) << warnings;
}

}  // namespace
