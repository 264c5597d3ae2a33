// The desktop platform's hot paths: one display frame of a cross-fade between two full-screen
// pictures with the overlay above (software renderer headless; the window's accelerated
// renderer where there is a display, e.g. under xvfb-run), and a 1024 x 600 JPEG into a
// texture beside a plain libjpeg decode of the same file.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/sdl/platform.hpp"

namespace {

// Pictures made once for the whole run, in a folder of their own.
class BenchAssets {
  public:
    BenchAssets() {
        dir_ = std::filesystem::temp_directory_path() /
               ("quarn_sdl_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        for (const char* source : {"testsrc2", "mandelbrot"}) {
            const std::string command = "ffmpeg -nostdin -loglevel error -y -f lavfi -i " +
                                        std::string(source) + "=size=1024x600 -frames:v 1 -q:v 3 " +
                                        (dir_ / (std::string(source) + ".jpg")).string();
            if (std::system(command.c_str()) != 0) throw std::runtime_error("ffmpeg failed");
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 120, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 80, 40, 200));
        IMG_SavePNG(s, (dir_ / "briefcase.png").c_str());
        SDL_FreeSurface(s);
    }
    ~BenchAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

const BenchAssets& assets() {
    static const BenchAssets made;
    return made;
}

void crossFadeFrame(benchmark::State& state, bool headless) {
    engine::Console console;
    std::string error;
    auto platform = engine::sdl::Platform::create({.headless = headless, .assets = assets().dir()},
                                                  console, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Engine e(platform->renderer(), platform->audio(), platform->video(), console);
    auto& from = e.newImage(e.stage().scenes(), "testsrc2.jpg", 0, 0);
    auto& to = e.newImage(e.stage().scenes(), "mandelbrot.jpg", 0, 0);
    e.newImage(e.stage().overlay(), "briefcase.png", 0, 500);
    engine::TextStyle black;
    black.color = {0, 0, 0};
    const std::string line = "The door was open when we came back.\nNobody said a word.";
    e.newText(e.stage().overlay(), line, 201, 401, black);
    e.newText(e.stage().overlay(), line, 200, 400);
    double t = 0;
    for (auto _ : state) {
        t = t >= 1 ? 0 : t + 1.0 / 30;  // a 500 ms cross-fade, over and over
        from.alpha = 1 - t;
        to.alpha = t;
        platform->renderer().present(e.stage());
    }
}

void crossFadeFrameSoftware(benchmark::State& state) {
    crossFadeFrame(state, true);
}
BENCHMARK(crossFadeFrameSoftware)->Unit(benchmark::kMillisecond);

void crossFadeFrameAccelerated(benchmark::State& state) {
    crossFadeFrame(state, false);
}
// Under Xvfb the GPU is Mesa on the CPU, in threads of its own: the whole process counts.
BENCHMARK(crossFadeFrameAccelerated)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void jpegIntoTexture(benchmark::State& state) {
    engine::Console console;
    std::string error;
    auto platform =
        engine::sdl::Platform::create({.headless = true, .assets = assets().dir()}, console, error);
    for (auto _ : state) {
        // Nothing holds the texture, so every load decodes the file again.
        benchmark::DoNotOptimize(platform->renderer().loadImage("testsrc2.jpg"));
    }
}
BENCHMARK(jpegIntoTexture)->Unit(benchmark::kMillisecond);

void jpegPlainLibjpegDecode(benchmark::State& state) {
    std::ifstream in(assets().dir() / "testsrc2.jpg", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr error;
        info.err = jpeg_std_error(&error);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), bytes.size());
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        const std::size_t stride = std::size_t{info.output_width} * info.output_components;
        pixels.resize(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(jpegPlainLibjpegDecode)->Unit(benchmark::kMillisecond);

}  // namespace
