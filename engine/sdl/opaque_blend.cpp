#include "engine/sdl/opaque_blend.hpp"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

using Byte = std::uint8_t;

// At full alpha SDL copies: a weight of 256 gives the picture's bytes as they are.
std::uint16_t weightOf(int alpha) {
    return static_cast<std::uint16_t>(alpha >= 255 ? 256 : alpha);
}

// s * w + d * (256 - w) is d * 256 + (s - d) * w, at most 255 * 256: 16 bits a channel hold it,
// so the sums are kept to 16 bits, where the vector instructions do eight at a time.
using Word = std::uint16_t;

void blendRow(const Byte* __restrict from, Byte* __restrict onto, std::size_t bytes, Word w) {
    const auto rest = static_cast<Word>(256 - w);
    for (std::size_t i = 0; i < bytes; ++i) {
        onto[i] = static_cast<Byte>(static_cast<Word>(from[i] * w + onto[i] * rest) >> 8);
    }
}

void overBlackRow(const Byte* __restrict from, Word w, Byte* __restrict onto, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        onto[i] = static_cast<Byte>(static_cast<Word>(from[i] * w) >> 8);
    }
}

void twoOverBlackRow(const Byte* __restrict first, Word w1, const Byte* __restrict second, Word w2,
                     Byte* __restrict onto, std::size_t bytes) {
    const auto rest = static_cast<Word>(256 - w2);
    std::size_t i = 0;
#if defined(__SSE2__)
    // The first picture's (s * w) >> 8 is the high half of (s << 8) * w, one instruction for
    // eight where the compiler makes three of the plain loop's: the cross-fade's pass is then
    // as cheap as a blend of two pictures.
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight1 = _mm_set1_epi16(static_cast<short>(w1));
    const __m128i weight2 = _mm_set1_epi16(static_cast<short>(w2));
    const __m128i weightRest = _mm_set1_epi16(static_cast<short>(rest));
    const auto over = [&](__m128i below, __m128i above) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(above, weight2), _mm_mullo_epi16(below, weightRest)), 8);
    };
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + i));
        const __m128i low =
            over(_mm_mulhi_epu16(_mm_unpacklo_epi8(zero, a), weight1), _mm_unpacklo_epi8(b, zero));
        const __m128i high =
            over(_mm_mulhi_epu16(_mm_unpackhi_epi8(zero, a), weight1), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(onto + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < bytes; ++i) {
        const auto under = static_cast<Word>(static_cast<Word>(first[i] * w1) >> 8);
        onto[i] = static_cast<Byte>(static_cast<Word>(second[i] * w2 + under * rest) >> 8);
    }
}

// A row of an opaque picture at `alpha`: a copy where it is full.
void opaqueRow(const Byte* __restrict from, int alpha, Byte* __restrict onto, std::size_t pixels) {
    if (alpha >= 255) {
        std::memcpy(onto, from, pixels * 4);
    } else {
        blendRow(from, onto, pixels * 4, weightOf(alpha));
    }
}

const Byte* rowOf(const OpaqueLayer& layer, int y) {
    return reinterpret_cast<const Byte*>(layer.pixels) + std::ptrdiff_t{layer.pitch} * y;
}

// Each pixel's alpha as its weight, 256 where it is whole; the spare byte left as it is. Red and
// blue are worked on together, as SDL does, 16 bits apart: the picture has them the other way
// round from the output.
void translucentRow(const std::uint32_t* __restrict from, std::uint32_t* __restrict onto,
                    std::size_t pixels) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes, a lane a channel: the picture's red and blue swapped
    // by a shuffle, each pixel's alpha spread over its lanes, the spare lane weighted 0 so that
    // the output's byte there stays as it is.
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(255);
    const __m128i full = _mm_set1_epi16(256);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const auto two = [&](__m128i s, __m128i d) {
        s = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2)),
                                _MM_SHUFFLE(3, 0, 1, 2));
        __m128i w = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)),
                                        _MM_SHUFFLE(3, 3, 3, 3));
        w = _mm_and_si128(_mm_sub_epi16(w, _mm_cmpeq_epi16(w, whole)), colourLanes);
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(s, w), _mm_mullo_epi16(d, _mm_sub_epi16(full, w))), 8);
    };
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i lowByte = _mm_set1_epi32(0xff);
    const __m128i greenByte = _mm_set1_epi32(0xff00);
    for (; i + 4 <= pixels; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i alphas = _mm_and_si128(s, alphaBytes);
        // Four pixels wholly clear leave the output as it is; four wholly opaque are copied.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(onto + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBytes)) == 0xffff) {
            const __m128i colours =
                _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_epi32(s, 16), lowByte),
                                          _mm_slli_epi32(_mm_and_si128(s, lowByte), 16)),
                             _mm_and_si128(s, greenByte));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(onto + i),
                             _mm_or_si128(colours, _mm_and_si128(d, alphaBytes)));
            continue;
        }
        const __m128i low = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(onto + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < pixels; ++i) {
        const std::uint32_t s = from[i], d = onto[i];
        const std::uint32_t alpha = s >> 24;
        const std::uint32_t w = alpha + (alpha == 255 ? 1 : 0), rest = 256 - w;
        const std::uint32_t blueRed = ((s << 16) | (s >> 16)) & 0x00ff00ffu;
        const std::uint32_t rb = ((blueRed * w + (d & 0x00ff00ffu) * rest) >> 8) & 0x00ff00ffu;
        const std::uint32_t g = (((s & 0xff00u) * w + (d & 0xff00u) * rest) >> 8) & 0xff00u;
        onto[i] = (d & 0xff000000u) | rb | g;
    }
}

}  // namespace

void blendTranslucent(const std::uint32_t* pixels, int pitch, std::uint32_t* onto, int ontoPitch,
                      int width, int height) {
    const auto* source = reinterpret_cast<const Byte*>(pixels);
    auto* target = reinterpret_cast<Byte*>(onto);
    for (int y = 0; y < height; ++y, source += pitch, target += ontoPitch) {
        translucentRow(reinterpret_cast<const std::uint32_t*>(source),
                       reinterpret_cast<std::uint32_t*>(target), static_cast<std::size_t>(width));
    }
}

void blendOpaque(const OpaqueLayer& layer, std::uint32_t* onto, int ontoPitch, int width,
                 int height) {
    const auto pixels = static_cast<std::size_t>(width);
    auto* target = reinterpret_cast<Byte*>(onto);
    for (int y = 0; y < height; ++y, target += ontoPitch) {
        opaqueRow(rowOf(layer, y), layer.alpha, target, pixels);
    }
}

void fillBlack(std::uint32_t* onto, int ontoPitch, int width, int height) {
    auto* target = reinterpret_cast<Byte*>(onto);
    if (ontoPitch == width * 4 && height > 0) {  // rows without a gap: one call, not one a row
        std::memset(target, 0,
                    static_cast<std::size_t>(ontoPitch) * static_cast<std::size_t>(height));
        return;
    }
    for (int y = 0; y < height; ++y, target += ontoPitch) {
        std::memset(target, 0, static_cast<std::size_t>(width) * 4);
    }
}

void blendOverBlack(const OpaqueLayer& first, const OpaqueLayer* second, std::uint32_t* onto,
                    int ontoPitch, int width, int height, std::span<const LaidAbove> above) {
    const auto pixels = static_cast<std::size_t>(width);
    auto* target = reinterpret_cast<Byte*>(onto);
    for (int y = 0; y < height; ++y, target += ontoPitch) {
        if (second != nullptr) {
            twoOverBlackRow(rowOf(first, y), weightOf(first.alpha), rowOf(*second, y),
                            weightOf(second->alpha), target, pixels * 4);
        } else {
            overBlackRow(rowOf(first, y), weightOf(first.alpha), target, pixels * 4);
        }
        for (const LaidAbove& picture : above) {
            if (y < picture.y || y >= picture.y + picture.height) continue;
            const Byte* from = rowOf(picture.layer, y - picture.y);
            Byte* row = target + std::ptrdiff_t{picture.x} * 4;
            const auto count = static_cast<std::size_t>(picture.width);
            if (picture.ownAlpha) {
                translucentRow(reinterpret_cast<const std::uint32_t*>(from),
                               reinterpret_cast<std::uint32_t*>(row), count);
            } else {
                opaqueRow(from, picture.layer.alpha, row, count);
            }
        }
    }
}

}  // namespace engine::sdl
