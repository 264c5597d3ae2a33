/*
 * Gives a film's frames their drifting mist, colour grade, vignette and grain. The constructor
 * does the slow work once, rendering the mist to a cairo surface and filling the shade, grain and
 * curve tables; apply only reads them, so frames can be graded in any order. Within apply the mist
 * goes on through cairo first and is flushed, because the grade then rewrites those same pixels
 * directly and has to take the mist in.
 */
#include "tools/assetgen/film/look.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/film/grade.hpp"
#include "tools/assetgen/paint/noise.hpp"

namespace assetgen::film {

namespace {

// The mist is soft, so it is worked out at a quarter of the pixels and drawn twice the size.
constexpr int kMistScale = 2;
constexpr int kGrainMargin = 64;

// The strip is a third wider than the frame, 682 by 300 mist pixels, which leaves mist to slide
// into view. The caller owns the surface.
cairo_surface_t* makeMist(const paint::Mist& mist, std::uint32_t seed) {
    const int w = (kWidth + kWidth / 3) / kMistScale, h = kHeight / kMistScale;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const double wide = 260.0 * mist.scale / kMistScale;
    std::vector<double> across(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) across[x] = x / wide;
    std::vector<double> wisps(across.size());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        // Rises from 0 at mist.top to 1 at mist.bottom, both fractions of the height. The two must
        // differ, since their gap is the divisor.
        const double profile = std::clamp(
            (static_cast<double>(y) / h - mist.top) / (mist.bottom - mist.top), 0.0, 1.0);
        // The smaller vertical step stretches the wisps sideways: at scale 1 the noise's unit is
        // 130 mist pixels across but 39 down.
        paint::fbmRow(across.data(), w, y / (wide * 0.3), 4, seed, wisps.data());
        for (int x = 0; x < w; ++x) {
            const double d =
                std::clamp(mist.density * profile * (0.25 + 1.5 * (wisps[x] - 0.3)), 0.0, 0.95);
            const auto a = static_cast<std::uint32_t>(std::lround(d * 255));
            const auto channel = [&](double c) {
                // ARGB32 wants premultiplied colour: 0.5 at a density of 0.4 is stored as 51 under
                // an alpha of 102.
                return static_cast<std::uint32_t>(std::lround(c * d * 255));
            };
            row[x] = a << 24 | channel(mist.colour.r) << 16 | channel(mist.colour.g) << 8 |
                     channel(mist.colour.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

FilmLook::FilmLook(const paint::Look& look, const paint::Mist& mist, std::uint32_t seed)
    : look_(look), mist_(makeMist(mist, seed)) {
    shade_.resize(static_cast<std::size_t>(kWidth) * kHeight);
    const double cx = kWidth / 2.0, cy = kHeight / 2.0, reach = std::hypot(cx, cy);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Distance from the centre, 1 at the top left corner: a vignette of 0.5 leaves 256 in
            // the middle and 128 there.
            const double d = std::hypot(x - cx, y - cy) / reach;
            shade_[static_cast<std::size_t>(y) * kWidth + x] =
                static_cast<std::uint16_t>(std::lround(256 * (1 - look.vignette * d * d)));
        }
    }
    const int gw = kWidth + kGrainMargin, gh = kHeight + kGrainMargin;
    grain_.resize(static_cast<std::size_t>(gw) * gh);
    for (int y = 0; y < gh; ++y) {
        for (int x = 0; x < gw; ++x) {
            // Single-pixel specks plus coarser ones held over 2 by 2 blocks; taking 1 off centres
            // the sum on zero.
            const double speck =
                paint::hashUnit(x, y, seed) + paint::hashUnit(x / 2, y / 2, seed + 7) - 1;
            grain_[static_cast<std::size_t>(y) * gw + x] = static_cast<std::int8_t>(
                std::clamp(std::lround(speck * look.grain * 255), -127L, 127L));
        }
    }
    const paint::Colour tints[2] = {look.shadowTint, look.lightTint};
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v) {
            const double value = v / 255.0;
            // Values up to 0.1 take the shadow tint alone and those from 0.8 the light tint; 0.45
            // gets half of each.
            const double light = std::clamp((value - 0.1) / 0.7, 0.0, 1.0);
            const double tintOf[2][3] = {{tints[0].b, tints[0].g, tints[0].r},
                                         {tints[1].b, tints[1].g, tints[1].r}};
            const double tint = tintOf[0][c] + (tintOf[1][c] - tintOf[0][c]) * light;
            // Contrast pivots on 0.42: a tinted value of 0.42 stays put while others move away
            // from it or towards it.
            const double out = (value * tint - 0.42) * look.contrast + 0.42;
            curve_[c][v] = static_cast<std::uint8_t>(std::clamp(std::lround(out * 255), 0L, 255L));
        }
    }
    desaturate_ = static_cast<int>(std::lround(look.desaturate * 256));
}

FilmLook::~FilmLook() {
    cairo_surface_destroy(mist_);
}

void FilmLook::apply(paint::Canvas& canvas, double drift, int frame) const {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_scale(cr, kMistScale, kMistScale);
    // The offset is in scaled units, so a drift of 100 moves the strip 50 mist pixels left.
    cairo_set_source_surface(cr, mist_, -std::clamp(drift, 0.0, kWidth / 3.0) / kMistScale, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_flush(canvas.surface());

    paint::Rng pick(static_cast<std::uint32_t>(frame) * 7919u + 13u);
    const int gw = kWidth + kGrainMargin;
    // Offsets stay below the margin, so a full frame read from them remains inside the tile.
    // Seeding by frame number alone makes a repeated frame get the same grain.
    const int ox = static_cast<int>(pick.unit() * kGrainMargin);
    const int oy = static_cast<int>(pick.unit() * kGrainMargin);
    static const GradeRow gradeRow = fastestGradeRow();
    for (int y = 0; y < kHeight; ++y) {
        gradeRow(canvas.row(y), &shade_[static_cast<std::size_t>(y) * kWidth],
                 &grain_[static_cast<std::size_t>(y + oy) * gw + ox], curve_, desaturate_);
    }
    canvas.done();
}

}  // namespace assetgen::film
