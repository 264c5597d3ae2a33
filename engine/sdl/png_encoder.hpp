#pragma once
// A PNG of a 32-bit XRGB picture (SDL_PIXELFORMAT_RGB888) made for speed: 8-bit RGB, every row
// filtered against the one above, deflated at libdeflate's fastest level. A robot script's
// screenshot costs a few milliseconds this way, where a library's default settings cost
// over a hundred; the files come out no larger.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct libdeflate_compressor;

namespace engine::sdl {

// Keeps its compressor and its buffers from one picture to the next: a robot script takes many.
class PngEncoder {
  public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // The whole file, good until the next call; empty when the surface is not 32-bit XRGB or
    // memory runs out.
    const std::string& encode(const SDL_Surface& surface);

  private:
    libdeflate_compressor* compressor_;
    std::vector<std::uint8_t> rows_;  // filtered
    std::vector<std::uint8_t> deflated_;
    std::string png_;
};

}  // namespace engine::sdl
