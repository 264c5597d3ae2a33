#pragma once
// Opaque pictures laid at an alpha short of full, as SDL's software renderer lays them (each
// channel d + (s - d) * alpha / 256, rounded down; at full alpha a copy), in loops that the
// compiler turns into vector instructions. The spare fourth byte of a pixel, which nothing
// shows, is blended like the others where SDL sets it.

#include <cstdint>
#include <span>

namespace engine::sdl {

struct OpaqueLayer {
    const std::uint32_t* pixels;  // at the first pixel laid
    int pitch;                    // in bytes
    int alpha;                    // 1..255
};

// `width` x `height` pixels of `layer` over those of `onto` (pitch in bytes); at full alpha a
// plain copy, kept in the cache for what is drawn over it next (SDL's copy bypasses it).
void blendOpaque(const OpaqueLayer& layer, std::uint32_t* onto, int ontoPitch, int width,
                 int height);
// How a picture's pixels are laid: at the layer's alpha (blendOpaque), or each at its own alpha
// (blendTranslucent, blendText).
enum class LaidAs { opaque, translucent, text };

// A picture laid over those of blendOverBlack, `width` x `height` at (x, y) of its output.
struct LaidAbove {
    OpaqueLayer layer;
    LaidAs laidAs;
    int x, y, width, height;
};

// The first picture of a frame over black, and the second (when not null) over that, into
// `onto`, which is only written: two pictures cross-fading cost one pass over the frame. The
// pictures `above` are laid over each row, in turn, while it is still in the cache.
void blendOverBlack(const OpaqueLayer& first, const OpaqueLayer* second, std::uint32_t* onto,
                    int ontoPitch, int width, int height, std::span<const LaidAbove> above = {});

// `width` x `height` pixels of `onto` made black as SDL clears its RGB888 output: every byte
// 0, the spare one too.
void fillBlack(std::uint32_t* onto, int ontoPitch, int width, int height);

// `width` x `height` pixels of a picture with an alpha channel of its own over those of `onto`
// (pitches in bytes), as SDL's software renderer lays it at full alpha: each pixel's own alpha as
// the alpha above, a copy where it is 255 and nothing where it is 0. Between, as `laidAs` says:
// - translucent: a picture with its bytes R, G, B, A (SDL's ABGR8888, as SDL_image gives a
//   PNG's), each channel d + (s - d) * a / 256 rounded down, the spare byte left as it is;
// - text: a text as SDL_ttf gives it (ARGB8888), each byte (s * a >> 8) + (d * (255 - a) >> 8)
//   rounded down twice, the spare byte's s being a at weight 255 (and a copy of it at 255).
void blendOwnAlpha(LaidAs laidAs, const std::uint32_t* pixels, int pitch, std::uint32_t* onto,
                   int ontoPitch, int width, int height);

}  // namespace engine::sdl
