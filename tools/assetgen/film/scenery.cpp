/*
 * Supplies the moving parts a film's scenes are built from: timing curves, a still backdrop that
 * can be panned and zoomed, glows, veils, spray and the films' grade settings. Costly painting is
 * done once and kept on a canvas or layer, then composited for each frame. Only the held glow
 * remembers anything between draws; the spray is worked out afresh from its age and seed.
 */
#include "tools/assetgen/film/scenery.hpp"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::film {

// Passing `from` later than `to` gives a fall over time instead: from 4 to 2, t = 3 is 0.5 and t =
// 4 is 0. The two must differ.
double ramp(double t, double from, double to) {
    return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

// Smoothstep, level at both ends: a quarter of the way through gives 0.156, halfway 0.5.
double ease(double t, double from, double to) {
    const double u = ramp(t, from, to);
    return u * u * (3 - 2 * u);
}

// A seed of 0 keeps the picture exactly as `paintIt` left it, with no brushwork.
Backdrop::Backdrop(const std::function<void(paint::Canvas&)>& paintIt, std::uint32_t seed)
    : canvas_(std::make_unique<paint::Canvas>(kWidth, kHeight)) {
    paintIt(*canvas_);
    if (seed == 0) return;
    // Brushwork only: the grade, vignette and grain come with every frame.
    paint::Look strokes;
    strokes.desaturate = 0;
    strokes.contrast = 1;
    strokes.vignette = 0;
    strokes.grain = 0;
    strokes.shadowTint = {1, 1, 1};
    strokes.lightTint = {1, 1, 1};
    paint::finish(*canvas_, strokes, seed);
}

Backdrop::Backdrop(paint::Setting setting, std::uint32_t seed)
    : Backdrop(
          [setting, seed](paint::Canvas& canvas) { paint::paintBehind(canvas, setting, seed); },
          seed) {}

// Zooms about (cx, cy), then shifts: at zoom 2 with cx 512 and no shift, x = 612 lands on 712.
void Backdrop::show(cairo_t* cr, double zoom, double cx, double cy, double dx, double dy) const {
    cairo_save(cr);
    cairo_translate(cr, cx + dx, cy + dy);
    cairo_scale(cr, zoom, zoom);
    cairo_translate(cr, -cx, -cy);
    cairo_set_source_surface(cr, canvas_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             zoom == 1 ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR);
    // Repeats the edge pixels outwards, so a shifted backdrop leaves no bare strip.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

HeldGlow::~HeldGlow() {
    if (layer_ != nullptr) cairo_surface_destroy(layer_);
}

// A new glow is painted directly, and a layer is built only when the same values come a second
// time, so a glow that changes every frame never pays for one. The comparison is exact: the
// slightest change drops the layer.
void HeldGlow::draw(cairo_t* cr, double cx, double cy, double rx, double ry,
                    const paint::Colour& colour) {
    const std::array<double, 8> glow{cx, cy, rx, ry, colour.r, colour.g, colour.b, colour.a};
    if (!drawn_ || glow != last_) {
        if (layer_ != nullptr) cairo_surface_destroy(layer_);
        layer_ = nullptr;
        last_ = glow;
        drawn_ = true;
        paint::glow(cr, cx, cy, rx, ry, colour);
        return;
    }
    if (layer_ == nullptr) {
        layer_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cairo_t* layer = cairo_create(layer_);
        paint::glow(layer, cx, cy, rx, ry, colour);
        cairo_destroy(layer);
        cairo_surface_flush(layer_);
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, layer_, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The two alphas multiply: 0.5 over a colour of alpha 0.8 paints at 0.4.
void veil(cairo_t* cr, double alpha, const paint::Colour& colour) {
    if (alpha <= 0) return;
    paint::setColour(cr, colour.withAlpha(std::min(alpha, 1.0) * colour.a));
    cairo_paint(cr);
}

paint::Look filmGrade() {
    paint::Look look;
    look.grain = 0.035;
    look.vignette = 0.5;
    return look;
}

// Callers must pass the same seed at every age, or the droplets jump between frames instead of
// following their arcs.
void drawSpray(cairo_t* cr, double x, double y, double age, int count, double speed,
               const paint::Colour& colour, std::uint32_t seed) {
    if (age < 0 || age > 1.5) return;
    paint::Rng rng(seed);
    paint::setColour(cr, colour.withAlpha(colour.a * (1 - age / 1.5)));
    for (int i = 0; i < count; ++i) {
        // Negative angles point up, as y grows downwards; the 900 below then pulls each droplet
        // back, 450 pixels after one second.
        const double angle = rng.range(-2.4, -0.7);
        const double v = speed * rng.range(0.4, 1.0);
        const double px = x + std::cos(angle) * v * age;
        const double py = y + std::sin(angle) * v * age + 0.5 * 900 * age * age;
        const double r = rng.range(1.2, 3.5);
        cairo_rectangle(cr, px - r, py - r, 2 * r, 2 * r);
    }
    // One fill for all the squares, so overlapping droplets do not build up opacity.
    cairo_fill(cr);
}

}  // namespace assetgen::film
