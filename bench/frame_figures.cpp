// The figures of one display frame, each beside its peer in the same run: a cross-fade between
// two full-screen pictures with the briefcase open and a text, drawn by the renderer the game
// chooses (in a window where there is a display, as under xvfb-run; headless otherwise), beside
// the loop that blends the two pictures' pixels in vector instructions; a JPEG into a texture and
// drawn (then a black frame) beside a plain libjpeg-turbo decode of the same file copied into a
// frame (then cleared); a screenshot beside libpng's PNG of the same frame at the game's own filter
// and level, with the two files' sizes.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/side_by_side.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/platform.hpp"
#include "engine/testing/harness.hpp"
#include "overlay/layout.hpp"

namespace {

constexpr const char* kFromPicture = "HouseMorning/WilliamSmile.jpg";
constexpr const char* kToPicture = "HouseMorning/NessaSmile.jpg";
constexpr int kStagePixels = 1024 * 600;

// The plain decode: the file read whole in one call, its pixels decoded in the renderer's 32-bit
// order into a buffer kept from one call to the next.
struct PlainJpeg {
    std::vector<unsigned char> bytes;
    std::vector<unsigned char> pixels;

    const std::vector<unsigned char>& decode(const std::filesystem::path& file) {
        bytes.resize(std::filesystem::file_size(file));
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        jpeg_decompress_struct info;
        jpeg_error_mgr error;
        info.err = jpeg_std_error(&error);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), bytes.size());
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        const std::size_t pitch = std::size_t{info.output_width} * 4;
        pixels.resize(pitch * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + pitch * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        return pixels;
    }
};

// libpng's PNG of a 32-bit frame with the game's own choices (the row filter "up", the fastest
// deflate level), written to `file`; its size in bytes.
long writeLibpng(const SDL_Surface& frame, const std::filesystem::path& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.w), static_cast<png_uint_32>(frame.h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    png_set_bgr(png);                          // B, G, R, X in memory
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // the X left out
    for (int y = 0; y < frame.h; ++y) {
        png_write_row(png,
                      static_cast<png_const_bytep>(frame.pixels) + std::ptrdiff_t{y} * frame.pitch);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    const long size = std::ftell(out);
    std::fclose(out);
    return size;
}

// The memory limit of a cross-fade frame: every byte of the two pictures read once, every byte
// of the frame written once, in the loop the compiler turns into vector instructions.
void blend(const unsigned char* __restrict a, const unsigned char* __restrict b,
           unsigned char* __restrict out, std::size_t bytes, unsigned weight) {
    for (std::size_t i = 0; i < bytes; ++i) {
        out[i] = static_cast<unsigned char>((a[i] * (256 - weight) + b[i] * weight) >> 8);
    }
}

struct Game {
    engine::Console console;
    std::unique_ptr<engine::sdl::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
};

Game start(bool headless, const std::filesystem::path& assets) {
    Game game;
    std::string error;
    game.platform = engine::sdl::Platform::create(
        {.headless = headless, .playVideo = false, .assets = assets}, game.console, error);
    if (!game.platform) {
        std::fprintf(stderr, "frame_figures: %s\n", error.c_str());
        std::exit(1);
    }
    game.engine = std::make_unique<engine::Engine>(
        game.platform->renderer(), game.platform->audio(), game.platform->video(), game.console);
    return game;
}

// Two slides crossing, the briefcase open with its strip, a line of text as a pair.
struct CrossFade {
    explicit CrossFade(engine::Engine& e)
        : from(e.newImage(e.stage().scenes(), kFromPicture, 0, 0)),
          to(e.newImage(e.stage().scenes(), kToPicture, 0, 0)) {
        using namespace overlay::layout;
        auto& overlay = e.stage().overlay();
        e.newImage(overlay, kOpenCaseImage, kOpenCase.x, kOpenCase.y);
        for (int slot = 1; slot <= kSlots; ++slot) {
            e.newImage(overlay, kBoxImage, boxAt(slot).x, boxAt(slot).y);
        }
        engine::TextStyle black;
        black.color = {0, 0, 0};
        const std::string line = "The door was open when we came back.\nNobody said a word.";
        e.newText(overlay, line, 201, 401, black);
        e.newText(overlay, line, 200, 400);
    }
    // The next of the 30 frames of a 500 ms cross-fade, over and over.
    unsigned step() {
        frame = (frame + 1) % 31;
        from.alpha = 1 - frame / 30.0;
        to.alpha = frame / 30.0;
        return frame * 256 / 30;
    }

    engine::Image& from;
    engine::Image& to;
    unsigned frame = 0;
};

std::string rendererName() {
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetKeyboardFocus());
    for (Uint32 id = 1; renderer == nullptr && id < 16; ++id) {
        renderer = SDL_GetRenderer(SDL_GetWindowFromID(id));
    }
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return "headless";
    return info.name;
}

void crossFadeFigure(const std::filesystem::path& assets, bool windowed) {
    Game game = start(!windowed, assets);
    CrossFade fade(*game.engine);
    const std::vector<unsigned char> a = PlainJpeg().decode(assets / kFromPicture);
    const std::vector<unsigned char> b = PlainJpeg().decode(assets / kToPicture);
    std::vector<unsigned char> out(a.size());
    unsigned weight = 0;
    const bench::Pair pair = bench::timeInTurn(
        [&] {
            weight = fade.step();
            game.platform->renderer().present(game.engine->stage());
        },
        [&] {
            blend(a.data(), b.data(), out.data(), out.size(), weight);
            benchmark::ClobberMemory();
        },
        15, 20);
    bench::printFigure({"cross-fade frame, " +
                            (windowed ? "window, " + rendererName() : "headless, software") +
                            " renderer",
                        pair.a, "vectorised loop blending the two pictures", pair.b, "ms",
                        pair.ratio, "ratio <= 1.5"});
}

void pictureFigures(const std::filesystem::path& assets) {
    Game game = start(true, assets);
    engine::Renderer& renderer = game.platform->renderer();
    engine::Engine& e = *game.engine;
    std::vector<unsigned char> shown(static_cast<std::size_t>(kStagePixels) * 4);
    PlainJpeg plain;
    const bench::Pair load = bench::timeInTurn(
        [&] {
            // Read, decoded when first drawn and drawn into the frame; then a black frame, so
            // that nothing holds the picture and the next turn decodes it anew.
            engine::Image& picture = e.newImage(e.stage().scenes(), kFromPicture, 0, 0);
            renderer.present(e.stage());
            picture.removeSelf();
            renderer.present(e.stage());
        },
        [&] {
            const std::vector<unsigned char>& pixels = plain.decode(assets / kFromPicture);
            // Each frame kept from the optimiser, which would drop a copy cleared unread.
            std::copy(pixels.begin(), pixels.end(), shown.begin());
            benchmark::ClobberMemory();
            std::fill(shown.begin(), shown.end(), 0);
            benchmark::ClobberMemory();
        },
        15, 10);
    bench::printFigure({"JPEG 1024 x 600 into a texture, drawn", load.a,
                        "libjpeg-turbo, file read once, kept buffer", load.b, "ms", load.ratio,
                        "ratio <= 1.0"});

    CrossFade fade(*game.engine);
    fade.step();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quarn_frame_figures_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The frame the shot shows, as the game's PNG encoder takes it.
    renderer.screenshot(game.engine->stage(), dir / "frame.png");
    SDL_Surface* picture = IMG_Load((dir / "frame.png").c_str());
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
    long libpngSize = 0;
    const bench::Pair shot =
        bench::timeInTurn([&] { renderer.screenshot(game.engine->stage(), dir / "shot.png"); },
                          [&] { libpngSize = writeLibpng(*frame, dir / "libpng.png"); }, 9, 3);
    bench::printFigure({"screenshot (frame drawn, PNG written)", shot.a,
                        "libpng, filter up, level 1, a frame like it", shot.b, "ms", shot.ratio,
                        "ratio <= 1 at size <= 1"});
    const auto shotSize = static_cast<double>(std::filesystem::file_size(dir / "shot.png"));
    bench::printFigure({"screenshot's file", shotSize / 1024, "libpng's file of the same frame",
                        static_cast<double>(libpngSize) / 1024, "KB",
                        shotSize / static_cast<double>(libpngSize), "ratio <= 1"});
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path assets = engine::testing::testAssetsDir();
    if (argc > 1 && std::string(argv[1]) == "--header") bench::printHeader();
    pictureFigures(assets);
    crossFadeFigure(assets, false);
    if (std::getenv("DISPLAY") != nullptr) {
        crossFadeFigure(assets, true);
        // The other renderer of the window, for the choice to be seen: OpenGL, named as a
        // player would name it, which the game then keeps whatever draws it.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        crossFadeFigure(assets, true);
    }
    return 0;
}
