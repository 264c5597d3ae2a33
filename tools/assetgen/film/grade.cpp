#include "tools/assetgen/film/grade.hpp"

#include <algorithm>

#include "tools/assetgen/film/frame.hpp"

namespace assetgen::film {

namespace {

// Grades one row of the frame: each pixel's colours go part of the way to its luminance, through
// the tint and contrast curves, darkened by the vignette's `shade` and grained. In three passes
// so that the arithmetic vectorises around the table look-ups, which do not. Whole numbers and
// one exact division throughout, so every instruction set gives the same bytes.
[[gnu::always_inline]] inline void gradeRowBody(std::uint32_t* __restrict row,
                                                const std::uint16_t* __restrict shade,
                                                const std::int8_t* __restrict grain,
                                                const std::uint8_t (*__restrict curve)[256],
                                                int desaturate) {
    std::uint8_t toward[3][kWidth];  // each channel part of the way to the luminance
    for (int x = 0; x < kWidth; ++x) {
        const std::int32_t p = static_cast<std::int32_t>(row[x] & 0xffffffu);
        const std::int32_t b = p & 0xff, g = (p >> 8) & 0xff, r = p >> 16;
        const std::int32_t lum = (77 * r + 151 * g + 28 * b) >> 8;
        // How far it goes to grey, by its red and how far its red stands over its green and blue:
        // the accent, strongly red with little green or blue, keeps its colour. The quotient of
        // two whole numbers this small is exact in float.
        const std::int32_t over = std::max(r - std::max(g, b), 0);
        const auto quotient =
            static_cast<std::int32_t>(static_cast<float>(over * 256) / static_cast<float>(r + 5));
        const std::int32_t redness = std::clamp((quotient - 115) * 3, 0, 256);
        const std::int32_t grey = desaturate * (256 - redness) >> 8;
        // Between the channel and the luminance, so in 0..255.
        toward[0][x] = static_cast<std::uint8_t>(b + ((lum - b) * grey >> 8));
        toward[1][x] = static_cast<std::uint8_t>(g + ((lum - g) * grey >> 8));
        toward[2][x] = static_cast<std::uint8_t>(r + ((lum - r) * grey >> 8));
    }
    std::uint8_t curved[3][kWidth];
    for (int c = 0; c < 3; ++c) {
        for (int x = 0; x < kWidth; ++x) curved[c][x] = curve[c][toward[c][x]];
    }
    // The grain may push the graded value past either end.
    const auto grade = [&](int c, int x) {
        const std::int32_t graded = (curved[c][x] * shade[x] >> 8) + grain[x];
        return static_cast<std::uint32_t>(std::clamp(graded, 0, 255));
    };
    for (int x = 0; x < kWidth; ++x) {
        row[x] = 0xff000000u | grade(0, x) | grade(1, x) << 8 | grade(2, x) << 16;
    }
}

#if defined(__x86_64__)
// Twice the lanes of the plain build's SSE2: most of the grade's time is this arithmetic.
[[gnu::target("avx2")]] void gradeRowAvx2(std::uint32_t* __restrict row,
                                          const std::uint16_t* __restrict shade,
                                          const std::int8_t* __restrict grain,
                                          const std::uint8_t (*__restrict curve)[256],
                                          int desaturate) {
    gradeRowBody(row, shade, grain, curve, desaturate);
}
#endif

}  // namespace

void plainGradeRow(std::uint32_t* __restrict row, const std::uint16_t* __restrict shade,
                   const std::int8_t* __restrict grain, const std::uint8_t (*__restrict curve)[256],
                   int desaturate) {
    gradeRowBody(row, shade, grain, curve, desaturate);
}

GradeRow fastestGradeRow() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return gradeRowAvx2;
#endif
    return plainGradeRow;
}

}  // namespace assetgen::film
