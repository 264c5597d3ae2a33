#pragma once
// Small drawing helpers over cairo shared by the painters.

#include <cairo.h>

#include <initializer_list>

#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/palette.hpp"

namespace assetgen::paint {

struct Point {
    double x = 0;
    double y = 0;
};

void setColour(cairo_t* cr, const Colour& colour);
// Adds a closed polygon through `corners` to the path.
void polygonPath(cairo_t* cr, std::initializer_list<Point> corners);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour);
// A soft round glow or shadow: `colour` at the centre fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& colour);
// Fills the current path with a vertical gradient from `top` (at y0) to `bottom` (at y1).
void fillVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);
// Fills the current path with a horizontal gradient from `left` (at x0) to `right` (at x1).
void fillHorizontal(cairo_t* cr, double x0, double x1, const Colour& left, const Colour& right);
// Adds a rectangle with round corners to the path; the radius is kept within half the sides.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
                const Colour& colour);
// Adds a tick (right) or a cross (wrong) about (cx, cy), `half` from its middle to its ends.
void markPath(cairo_t* cr, bool tick, double cx, double cy, double half);
// Many small dabs of colour between `a` and `b` scattered over a box: texture that the brush
// filter turns to strokes.
void dabs(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count, double size,
          const Colour& a, const Colour& b);

}  // namespace assetgen::paint
