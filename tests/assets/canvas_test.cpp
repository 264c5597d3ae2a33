// The painter's JPEG writer reports what libjpeg refuses as a failed recipe, and writes a real
// JPEG otherwise.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/testing/temp_folder.hpp"
#include "tools/assetgen/paint/canvas.hpp"

namespace {

TEST(CanvasJpeg, AnEncodingErrorIsAFailureNotACrash) {
    // libjpeg refuses an empty picture, and a full disk while it writes.
    assetgen::paint::Canvas empty(0, 0);
    const engine::testing::TempFolder folder("canvas");
    EXPECT_THROW(empty.writeJpeg(folder / "empty.jpg"), std::runtime_error);
    assetgen::paint::Canvas picture(64, 64);
    EXPECT_THROW(picture.writeJpeg("/dev/full"), std::runtime_error);
}

TEST(CanvasJpeg, WritesABaselineJpeg) {
    const engine::testing::TempFolder folder("canvas");
    assetgen::paint::Canvas picture(64, 48);
    cairo_set_source_rgb(picture.cr(), 0.5, 0.1, 0.1);
    cairo_paint(picture.cr());
    picture.writeJpeg(folder / "red.jpg");
    std::ifstream in(folder / "red.jpg", std::ios::binary);
    unsigned char magic[2] = {};
    in.read(reinterpret_cast<char*>(magic), 2);
    EXPECT_EQ(magic[0], 0xff);
    EXPECT_EQ(magic[1], 0xd8);
}

}  // namespace
