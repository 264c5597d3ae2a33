#pragma once
// What the films are drawn with, beyond the painter's own helpers: a backdrop painted once and
// filmed through a moving camera, the timing curves of motion, and a few things that move.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "tools/assetgen/film/look.hpp"
#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/settings.hpp"

namespace assetgen::film {

// 0 before `from`, 1 after `to`, eased in and out between.
double ease(double t, double from, double to);
// 0 before `from`, 1 after `to`, straight between.
double ramp(double t, double from, double to);

// A full-frame picture painted once and shown in each frame: a backdrop with the painter's
// brushwork, or (seed 0) a layer with transparent parts, such as what stands in front.
class Backdrop {
  public:
    Backdrop(const std::function<void(paint::Canvas&)>& paintIt, std::uint32_t seed);
    // One of the stills' settings, painted and brushed with the one seed.
    Backdrop(paint::Setting setting, std::uint32_t seed);
    // Draws it zoomed by `zoom` about the frame's (cx, cy), moved by (dx, dy).
    void show(cairo_t* cr, double zoom = 1, double cx = 512, double cy = 300, double dx = 0,
              double dy = 0) const;

  private:
    std::unique_ptr<paint::Canvas> canvas_;
};

// A glow drawn in every frame that often stays as it was (at its fullest, at rest): where a
// frame asks for the glow of the frame before, it is laid from a layer drawn once, to the very
// same pixels, instead of being worked out again.
class HeldGlow {
  public:
    HeldGlow() = default;
    ~HeldGlow();
    HeldGlow(const HeldGlow&) = delete;
    HeldGlow& operator=(const HeldGlow&) = delete;

    // As paint::glow on a frame.
    void draw(cairo_t* cr, double cx, double cy, double rx, double ry, const paint::Colour& colour);

  private:
    std::array<double, 8> last_{};      // the last frame's glow: cx, cy, rx, ry, r, g, b, a
    bool drawn_ = false;                // last_ holds a glow
    cairo_surface_t* layer_ = nullptr;  // last_'s glow over nothing, once asked for twice
};

// Black over the whole frame at `alpha` (a fade), or any colour.
void veil(cairo_t* cr, double alpha, const paint::Colour& colour = paint::kInk);

// The films' grade: the stills' look with its grain and vignette a little lighter, since
// they move.
paint::Look filmGrade();

// Specks flung up from a point (soil, water): `count` of them, `age` seconds after the throw.
void drawSpray(cairo_t* cr, double x, double y, double age, int count, double speed,
               const paint::Colour& colour, std::uint32_t seed);

}  // namespace assetgen::film
