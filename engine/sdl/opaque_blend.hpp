#pragma once
// Pictures and texts laid as SDL's software renderer lays them, each with the rounding of the
// blitter SDL picks for it (opaque pictures at an alpha short of full: each channel
// d + (s - d) * alpha / 256, rounded down; at full alpha a copy), in vector instructions. The
// spare fourth byte of a pixel, which nothing shows, is blended like the others where SDL sets it.

#include <cstdint>
#include <span>

namespace engine::sdl {

// A picture's pixels and the alpha it is shown at.
struct Layer {
    const std::uint32_t* pixels;  // at the first pixel laid
    int pitch;                    // in bytes
    int alpha;                    // 1..255
};

// `width` x `height` pixels of `layer` over those of `onto` (pitch in bytes); at full alpha a
// plain copy, kept in the cache for what is drawn over it next (SDL's copy bypasses it).
void blendOpaque(const Layer& layer, std::uint32_t* onto, int ontoPitch, int width, int height);
// How a picture's pixels are laid: at the layer's alpha (blendOpaque), or each by its own alpha
// as well (blendOwnAlpha).
enum class LaidAs { opaque, translucent, text };

// A picture laid over those of blendOverBlack, `width` x `height` at (x, y) of its output.
struct LaidAbove {
    Layer layer;
    LaidAs laidAs;
    int x, y, width, height;
};

// The first picture of a frame over black, and the second (when not null) over that, into
// `onto`, which is only written: two pictures cross-fading cost one pass over the frame. The
// pictures `above` are laid over each row, in turn, while it is still in the cache.
void blendOverBlack(const Layer& first, const Layer* second, std::uint32_t* onto, int ontoPitch,
                    int width, int height, std::span<const LaidAbove> above = {});

// `width` x `height` pixels of `onto` made black as SDL clears its RGB888 output: every byte
// 0, the spare one too.
void fillBlack(std::uint32_t* onto, int ontoPitch, int width, int height);

// `width` x `height` pixels of a picture with an alpha channel of its own over those of `onto`
// (pitches in bytes), as SDL's software renderer lays it:
// - translucent, at full alpha: a picture with its bytes R, G, B, A (SDL's ABGR8888, as SDL_image
//   gives a PNG's), each channel d + (s - d) * a / 256 rounded down, a copy where a is 255 and
//   nothing where it is 0, the spare byte left as it is;
// - text, a text as SDL_ttf gives it (ARGB8888): at full alpha each byte
//   (s * a >> 8) + (d * (255 - a) >> 8), rounded down twice, a copy where a is 255 and nothing
//   where it is 0, the spare byte's s being a at weight 255; faded (the layer's alpha m short of
//   full), each channel s * A / 255 + d * (255 - A) / 255 with A = a * m / 255, each quotient
//   rounded down, the spare byte 0.
void blendOwnAlpha(LaidAs laidAs, const Layer& layer, std::uint32_t* onto, int ontoPitch, int width,
                   int height);

}  // namespace engine::sdl
