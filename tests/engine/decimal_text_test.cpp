// The web build reads and writes decimals (volumes, script numbers) on strtod and snprintf; held
// here to what std::from_chars and std::to_chars, the desktop's, make of the same.
#include "engine/decimal_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DecimalTextTest, ThePortableReaderTakesWhatFromCharsTakes) {
    for (const char* text : {"0",        "1",     "0.5",
                             "-0.25",    ".5",    "5.",
                             "1e3",      "1E-2",  "0.30000000000000004",
                             "inf",      "-inf",  "infinity",
                             "nan",      "",      " 1",
                             "1 ",       "+1",    "0x10",
                             "1.5x",     "1e",    "-",
                             ".",        "e3",    "1,5",
                             "--1",      "1e999", "1e-400",
                             "0.0000001"}) {
        SCOPED_TRACE(text);
        const auto expected = engine::parseDecimal(text);
        const auto portable = engine::portable::parseDecimal(text);
        ASSERT_EQ(portable.has_value(), expected.has_value());
        if (!expected) continue;
        if (std::isnan(*expected)) {
            EXPECT_TRUE(std::isnan(*portable));
        } else {
            EXPECT_EQ(*portable, *expected);
        }
    }
}

TEST(DecimalTextTest, ThePortableWriterReadsBackAndMatchesToChars) {
    for (const double value : {0.0, 1.0, 0.5, 0.1, 1.0 / 3, 100.0, 1e20, 2.5e-7, -7.25, 1024.0}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(engine::parseDecimal(engine::portable::decimalText(value)), value);
        EXPECT_EQ(engine::portable::decimalText(value, 14), engine::decimalText(value, 14));
    }
    // The shortest form as to_chars writes it where the two forms agree.
    EXPECT_EQ(engine::portable::decimalText(0.1), engine::decimalText(0.1));
    EXPECT_EQ(engine::portable::decimalText(512.0), engine::decimalText(512.0));
}

}  // namespace
