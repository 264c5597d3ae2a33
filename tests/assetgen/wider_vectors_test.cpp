// The films' grade and the stills' brushwork give the same bytes whichever copy of them the
// processor runs, so that an asset made on one machine is the asset made on another.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/film/grade.hpp"
#include "tools/assetgen/paint/kuwahara.hpp"

namespace {

using assetgen::film::kWidth;

struct Lcg {
    std::uint32_t state;
    std::uint32_t next() { return state = state * 1664525u + 1013904223u; }
};

TEST(FilmGrade, TheFastestCopyGradesEveryPixelAsThePlainOne) {
    const assetgen::film::GradeRow fastest = assetgen::film::fastestGradeRow();
    if (fastest == assetgen::film::plainGradeRow) GTEST_SKIP() << "no faster copy here";
    Lcg random{12345};
    std::vector<std::uint16_t> shade(kWidth);
    std::vector<std::int8_t> grain(kWidth);
    std::uint8_t curve[3][256];
    // No grey, the look's own, all grey: and each over rows of every colour, the accent red and
    // the ends of each channel among them.
    for (int desaturate : {0, 141, 256}) {
        for (int trial = 0; trial < 40; ++trial) {
            std::vector<std::uint32_t> plain(kWidth);
            for (int x = 0; x < kWidth; ++x) {
                plain[x] = random.next();
                shade[x] = static_cast<std::uint16_t>(random.next() % 257);
                grain[x] = static_cast<std::int8_t>(random.next() % 255 - 127);
            }
            plain[0] = 0xff000000u;
            plain[1] = 0xffffffffu;
            plain[2] = 0xffff0000u;
            plain[3] = 0xffc01010u;
            for (auto& channel : curve) {
                for (auto& value : channel) value = static_cast<std::uint8_t>(random.next() >> 24);
            }
            std::vector<std::uint32_t> fast = plain;
            assetgen::film::plainGradeRow(plain.data(), shade.data(), grain.data(), curve,
                                          desaturate);
            fastest(fast.data(), shade.data(), grain.data(), curve, desaturate);
            ASSERT_EQ(plain, fast) << "desaturate " << desaturate << ", trial " << trial;
        }
    }
}

TEST(Kuwahara, TheFastestCopyFiltersEveryPixelAsThePlainOne) {
    const assetgen::paint::Kuwahara fastest = assetgen::paint::fastestKuwahara();
    if (fastest == assetgen::paint::plainKuwahara) GTEST_SKIP() << "no faster copy here";
    Lcg random{777};
    // A frame's size, widths that leave one to three pixels after the last four, and pictures
    // all edge, smaller than the squares.
    const int sizes[][2] = {{1024, 600}, {37, 21}, {38, 9}, {39, 8}, {5, 4}, {1, 1}};
    for (const auto& [w, h] : sizes) {
        for (int radius : {1, 2, 3}) {
            std::vector<float> plain(static_cast<std::size_t>(w) * h * 4);
            // Flat patches with noise over them, so that squares tie as well as differ.
            for (std::size_t i = 0; i < plain.size(); ++i) {
                plain[i] =
                    (i / 64 % 3 == 0) ? 0.5F : static_cast<float>(random.next() >> 8) / 16777216.0F;
            }
            std::vector<float> fast = plain;
            assetgen::paint::plainKuwahara(plain, w, h, radius);
            fastest(fast, w, h, radius);
            ASSERT_EQ(plain, fast) << w << " x " << h << ", radius " << radius;
        }
    }
}

}  // namespace
