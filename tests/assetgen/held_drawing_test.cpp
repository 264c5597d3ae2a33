// What a film works out once and lays again frame after frame gives the very pixels it would
// draw afresh: the title card's haloed words at any alpha, the glow held at rest.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/film/scenery.hpp"
#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/shapes.hpp"

namespace {

using assetgen::paint::Canvas;
using assetgen::paint::kBone;
constexpr int kW = assetgen::film::kWidth, kH = assetgen::film::kHeight;

// A frame of every colour, so that each blend shows its rounding.
void fillNoisy(Canvas& canvas, std::uint32_t seed) {
    for (int y = 0; y < kH; ++y) {
        std::uint32_t* row = canvas.row(y);
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1664525u + 1013904223u;
            row[x] = 0xff000000u | (seed >> 8);
        }
    }
    canvas.done();
}

bool samePixels(Canvas& a, Canvas& b) {
    cairo_surface_flush(a.surface());
    cairo_surface_flush(b.surface());
    return std::memcmp(
               cairo_image_surface_get_data(a.surface()), cairo_image_surface_get_data(b.surface()),
               static_cast<std::size_t>(cairo_image_surface_get_stride(a.surface())) * kH) == 0;
}

TEST(HeldDrawing, HaloedWordsLayThePixelsDrawCentredDraws) {
    const assetgen::paint::Words kinds[] = {
        {.text = "Quarn", .size = 72, .bold = true},
        {.text = "At the last one, he knew it.", .size = 28, .italic = true},
        {.text = "Words too long for the width they are given", .size = 40}};
    for (const auto& words : kinds) {
        const assetgen::paint::HaloedWords held(words, 512, 320, 600, kW, kH);
        for (double alpha : {0.04, 0.5, 0.93, 1.0}) {
            Canvas afresh(kW, kH), laid(kW, kH);
            fillNoisy(afresh, 7);
            fillNoisy(laid, 7);
            auto coloured = words;
            coloured.colour = kBone.withAlpha(alpha);
            assetgen::paint::drawCentred(afresh.cr(), coloured, 512, 320, 600);
            held.draw(laid.cr(), coloured.colour);
            EXPECT_TRUE(samePixels(afresh, laid)) << words.text << " at alpha " << alpha;
        }
    }
}

TEST(HeldDrawing, AGlowHeldAtRestLaysThePixelsItDrawsAfresh) {
    struct Glow {
        double cx, cy, rx, ry, alpha;
    };
    // Moving, then at rest for three frames (the last two laid from its layer), then moving on.
    const Glow frames[] = {{600, 250, 400, 300, 0.7},
                           {609, 250, 1020, 790, 1},
                           {609, 250, 1020, 790, 1},
                           {609, 250, 1020, 790, 1},
                           {300, 200, 120, 90, 0.5}};
    assetgen::film::HeldGlow held;
    std::uint32_t seed = 1;
    for (const Glow& g : frames) {
        Canvas afresh(kW, kH), laid(kW, kH);
        fillNoisy(afresh, ++seed);
        fillNoisy(laid, seed);
        assetgen::paint::glow(afresh.cr(), g.cx, g.cy, g.rx, g.ry, kBone.withAlpha(g.alpha));
        held.draw(laid.cr(), g.cx, g.cy, g.rx, g.ry, kBone.withAlpha(g.alpha));
        EXPECT_TRUE(samePixels(afresh, laid)) << "frame " << seed - 1;
    }
}

}  // namespace
