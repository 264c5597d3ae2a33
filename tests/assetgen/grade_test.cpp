// The films' grade gives the same bytes whichever copy of it the processor runs, so that a film
// made on one machine is the film made on another.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/film/grade.hpp"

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

}  // namespace
