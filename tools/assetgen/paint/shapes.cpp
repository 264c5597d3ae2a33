/*
 * Wraps cairo's path, gradient and stroke calls for the painters. Some helpers just add to the
 * current path and leave the caller to fill or stroke it; the rest paint at once. Filling or
 * stroking uses the path up, so one still pending when a painting helper is called gets painted
 * along with that helper's own shape. Apart from ellipsePath and glow, the helpers leave the
 * colour, line width and cap they set on the context.
 */
#include "tools/assetgen/paint/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::paint {

void setColour(cairo_t* cr, const Colour& colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void polygonPath(cairo_t* cr, std::initializer_list<Point> corners) {
    cairo_move_to(cr, corners.begin()->x, corners.begin()->y);
    for (const Point* corner = corners.begin() + 1; corner != corners.end(); ++corner) {
        cairo_line_to(cr, corner->x, corner->y);
    }
    cairo_close_path(cr);
}

// Draws a unit circle under a scaled transformation. The path isn't part of what cairo_restore
// undoes, so the ellipse outlives it, while a later stroke keeps an even width. A zero radius
// would give cairo a matrix it can't invert and put the context in error, hence the early return.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour) {
    ellipsePath(cr, cx, cy, rx, ry);
    setColour(cr, colour);
    cairo_fill(cr);
}

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is made in unit space and set after the scaling, so it stretches with the
    // ellipse. A colour of alpha 0.8 is down to 0.36 halfway out.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, colour.r, colour.g, colour.b, colour.a * 0.45);
    cairo_pattern_add_color_stop_rgba(pattern, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

namespace {

// Past its two ends a cairo gradient holds the end colours, so the shape filled may be larger than
// the span.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& from,
                const Colour& to) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    fillLinear(cr, 0, y0, 0, y1, top, bottom);
}

void fillHorizontal(cairo_t* cr, double x0, double x1, const Colour& left, const Colour& right) {
    fillLinear(cr, x0, 0, x1, 0, left, right);
}

void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
                const Colour& colour) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colour);
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A 40 by 10 box asked for radius 8 gets 5, and its short sides become half circles. The
    // straight sides are the lines cairo draws from one arc to the next.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void markPath(cairo_t* cr, bool tick, double cx, double cy, double half) {
    if (tick) {
        cairo_move_to(cr, cx - half, cy);
        cairo_line_to(cr, cx - 0.3 * half, cy + 0.8 * half);
        cairo_line_to(cr, cx + half, cy - 0.85 * half);
        return;
    }
    const double d = 0.85 * half;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
}

void dabs(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count, double size,
          const Colour& a, const Colour& b) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(x0, x1);
        const double y = rng.range(y0, y1);
        // Size 4 gives half-heights from 2 to 6. Centres stay in the box, but dabs may spill over
        // its edges.
        const double r = size * rng.range(0.5, 1.5);
        fillEllipse(cr, x, y, r * rng.range(1.0, 2.2), r, a.mix(b, rng.unit()));
    }
}

}  // namespace assetgen::paint
