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

const Byte* rowOf(const Layer& layer, int y) {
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
    // by a shuffle, each pixel's weight spread over its lanes, the spare lane weighted 0 so that
    // the output's byte there stays as it is. (s * w + d * (256 - w)) >> 8 is d + ((s - d) * w
    // >> 8), and that the high half of ((s - d) << 7) * 2w: one instruction, in 16 bits signed.
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi32(255);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const auto two = [&](__m128i s, __m128i d, __m128i doubleWeights) {
        s = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2)),
                                _MM_SHUFFLE(3, 0, 1, 2));
        return _mm_add_epi16(d, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(s, d), 7),
                                                _mm_and_si128(doubleWeights, colourLanes)));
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
        // Each pixel's weight (256 where its alpha is 255), doubled, in both halves of its word.
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i weights =
            _mm_slli_epi32(_mm_sub_epi32(alpha, _mm_cmpeq_epi32(alpha, whole)), 1);
        const __m128i pairs = _mm_or_si128(weights, _mm_slli_epi32(weights, 16));
        const __m128i low = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero),
                                _mm_unpacklo_epi32(pairs, pairs));
        const __m128i high = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                 _mm_unpackhi_epi32(pairs, pairs));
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

// A row of a text as SDL blits it (its MMX blitter for a 32-bit picture with an alpha channel
// onto one of the same order): each byte (s * a >> 8) + (d * (255 - a) >> 8), the source's
// alpha byte taken as 255; a copy where a is 255 and nothing where it is 0, which the same sum
// gives with the weights a + 1 and 256 - a there.
void textRow(const std::uint32_t* __restrict from, std::uint32_t* __restrict onto,
             std::size_t pixels) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i whole = _mm_set1_epi32(255);
    const auto load = [&](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
    };
    // Each pixel's 32-bit weight in the four 16-bit lanes of its bytes: low two, high two.
    const auto spread = [](__m128i weights, __m128i& low, __m128i& high) {
        const __m128i pairs = _mm_or_si128(weights, _mm_slli_epi32(weights, 16));
        low = _mm_unpacklo_epi32(pairs, pairs);
        high = _mm_unpackhi_epi32(pairs, pairs);
    };
    // Four pixels from `at` on. Each byte is in the high half of its lane: (x << 8) * w >> 16
    // is x * w >> 8, one instruction.
    const auto four = [&](std::size_t at) {
        const __m128i s = load(at);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBytes), zero)) == 0xffff) {
            return;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(onto + at));
        const __m128i a = _mm_srli_epi32(s, 24);
        __m128i above[2], below[2];
        spread(_mm_sub_epi32(a, _mm_cmpeq_epi32(a, whole)), above[0], above[1]);
        spread(_mm_sub_epi32(_mm_xor_si128(a, whole), _mm_cmpeq_epi32(a, zero)), below[0],
               below[1]);
        const __m128i shown = _mm_or_si128(s, alphaBytes);
        const __m128i low = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(zero, shown), above[0]),
                                          _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, d), below[0]));
        const __m128i high =
            _mm_add_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(zero, shown), above[1]),
                          _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, d), below[1]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(onto + at), _mm_packus_epi16(low, high));
    };
    // Most of a text is wholly clear, in runs: sixteen pixels are passed over at one test.
    for (; i + 16 <= pixels; i += 16) {
        const __m128i any = _mm_or_si128(_mm_or_si128(load(i), load(i + 4)),
                                         _mm_or_si128(load(i + 8), load(i + 12)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(any, alphaBytes), zero)) == 0xffff) {
            continue;
        }
        for (std::size_t at = i; at < i + 16; at += 4) four(at);
    }
    for (; i + 4 <= pixels; i += 4) four(i);
#endif
    for (; i < pixels; ++i) {
        const std::uint32_t s = from[i], a = s >> 24;
        if (a == 0) continue;
        if (a == 255) {
            onto[i] = s;
            continue;
        }
        const std::uint32_t d = onto[i];
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t weight = shift == 24 ? 255 : a;
            out |= (((s >> shift & 0xffu) * weight >> 8) + ((d >> shift & 0xffu) * (255 - a) >> 8))
                   << shift;
        }
        onto[i] = out;
    }
}

// A row of a text faded to `alpha` (1..254) as SDL blits it (its generic blitter for a picture
// with an alpha channel, its alpha modulated): every pixel written, clear ones too, where the
// spare byte becomes 0. Each x / 255 here is at most 65025, where it is (x + 1 + (x >> 8)) >> 8.
void fadedTextRow(const std::uint32_t* __restrict from, int alpha, std::uint32_t* __restrict onto,
                  std::size_t pixels) {
    const auto m = static_cast<std::uint32_t>(alpha);
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i whole = _mm_set1_epi16(255);
    const __m128i faded = _mm_set1_epi16(static_cast<short>(m));
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const auto by255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    const auto two = [&](__m128i s, __m128i d) {
        const __m128i a = by255(
            _mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)),
                                                _MM_SHUFFLE(3, 3, 3, 3)),
                            faded));
        return _mm_and_si128(_mm_add_epi16(by255(_mm_mullo_epi16(s, a)),
                                           by255(_mm_mullo_epi16(d, _mm_sub_epi16(whole, a)))),
                             colourLanes);
    };
    for (; i + 4 <= pixels; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(onto + i));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(onto + i),
            _mm_packus_epi16(two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; i < pixels; ++i) {
        const std::uint32_t s = from[i], d = onto[i];
        const std::uint32_t a = (s >> 24) * m / 255;
        std::uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            out |= ((s >> shift & 0xffu) * a / 255 + (255 - a) * (d >> shift & 0xffu) / 255)
                   << shift;
        }
        onto[i] = out;
    }
}

// A row of a picture with its own alpha, as `laidAs` says, shown at `alpha`.
void ownAlphaRow(LaidAs laidAs, const std::uint32_t* __restrict from, int alpha,
                 std::uint32_t* __restrict onto, std::size_t pixels) {
    if (laidAs == LaidAs::translucent) {
        translucentRow(from, onto, pixels);
    } else if (alpha >= 255) {
        textRow(from, onto, pixels);
    } else {
        fadedTextRow(from, alpha, onto, pixels);
    }
}

}  // namespace

void blendOwnAlpha(LaidAs laidAs, const Layer& layer, std::uint32_t* onto, int ontoPitch, int width,
                   int height) {
    auto* target = reinterpret_cast<Byte*>(onto);
    for (int y = 0; y < height; ++y, target += ontoPitch) {
        ownAlphaRow(laidAs, reinterpret_cast<const std::uint32_t*>(rowOf(layer, y)), layer.alpha,
                    reinterpret_cast<std::uint32_t*>(target), static_cast<std::size_t>(width));
    }
}

void blendOpaque(const Layer& layer, std::uint32_t* onto, int ontoPitch, int width, int height) {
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

void blendOverBlack(const Layer& first, const Layer* second, std::uint32_t* onto, int ontoPitch,
                    int width, int height, std::span<const LaidAbove> above) {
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
            if (picture.laidAs == LaidAs::opaque) {
                opaqueRow(from, picture.layer.alpha, row, count);
            } else {
                ownAlphaRow(picture.laidAs, reinterpret_cast<const std::uint32_t*>(from),
                            picture.layer.alpha, reinterpret_cast<std::uint32_t*>(row), count);
            }
        }
    }
}

}  // namespace engine::sdl
