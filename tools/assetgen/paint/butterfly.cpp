// The wings are drawn for one side and mirrored; closing them squeezes them towards the body,
// which from above is what a wing beat looks like.

#include "tools/assetgen/paint/butterfly.hpp"

#include <cmath>

#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

// One side's fore and hind wing in a unit frame: the body along x (head at -0.5), the wing
// reaching out along -y to -1.
void foreWingPath(cairo_t* cr) {
    cairo_move_to(cr, -0.2, -0.02);
    cairo_curve_to(cr, -0.45, -0.35, -0.7, -0.8, -0.55, -1.0);
    cairo_curve_to(cr, -0.3, -1.02, 0.05, -0.9, 0.15, -0.55);
    cairo_curve_to(cr, 0.12, -0.3, 0.05, -0.1, 0.02, -0.02);
    cairo_close_path(cr);
}

void hindWingPath(cairo_t* cr) {
    cairo_move_to(cr, 0.0, -0.02);
    cairo_curve_to(cr, 0.2, -0.2, 0.5, -0.55, 0.48, -0.7);
    cairo_curve_to(cr, 0.3, -0.75, 0.05, -0.6, -0.05, -0.4);
    cairo_curve_to(cr, -0.08, -0.25, -0.05, -0.1, 0.0, -0.02);
    cairo_close_path(cr);
}

void wing(cairo_t* cr, void (*path)(cairo_t*), const Wings& wings) {
    path(cr);
    setColour(cr, wings.colour);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Darker towards the body, veins or print across, and a dark border with pale dots.
    glow(cr, 0, 0, 0.5, 0.5, wings.border.withAlpha(0.35));
    if (wings.paper) {
        for (int line = 1; line < 6; ++line) {
            strokeLine(cr, -0.7, -0.16 * line, 0.6, -0.16 * line - 0.06, 0.025,
                       wings.border.withAlpha(0.55));
        }
        strokeLine(cr, -0.55, -0.8, 0.4, -0.15, 0.06, kAccent);
    } else {
        for (const Point tip : {Point{-0.55, -1.0}, Point{-0.3, -0.98}, Point{-0.05, -0.85},
                                Point{0.12, -0.6}, Point{0.45, -0.7}, Point{0.3, -0.55}}) {
            strokeLine(cr, 0, 0, tip.x, tip.y, 0.035, wings.border);
        }
    }
    path(cr);
    cairo_set_line_width(cr, 0.16);
    setColour(cr, wings.border);
    cairo_stroke(cr);
    for (int dot = 0; dot < 5; ++dot) {
        const double t = dot / 4.0;
        fillEllipse(cr, -0.52 + 0.6 * t, -0.95 + 0.3 * t * t, 0.03, 0.03, wings.spots);
    }
    cairo_restore(cr);
}

}  // namespace

void drawButterfly(cairo_t* cr, const ButterflyPose& pose, const Wings& wings) {
    const double squeeze = 0.12 + 0.88 * pose.open;
    cairo_save(cr);
    cairo_translate(cr, pose.x, pose.y);
    cairo_rotate(cr, pose.angle * M_PI / 180);
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_scale(cr, pose.length * 1.4, side * pose.span / 2 * squeeze);
        wing(cr, hindWingPath, wings);
        wing(cr, foreWingPath, wings);
        cairo_restore(cr);
    }
    // The body, the head and its feelers.
    const double l = pose.length;
    fillEllipse(cr, 0.05 * l, 0, 0.42 * l, 0.07 * l, {0.06, 0.05, 0.05});
    fillEllipse(cr, -0.42 * l, 0, 0.09 * l, 0.09 * l, {0.06, 0.05, 0.05});
    for (const double side : {-1.0, 1.0}) {
        strokeLine(cr, -0.48 * l, side * 0.03 * l, -0.75 * l, side * 0.25 * l, 0.025 * l,
                   {0.06, 0.05, 0.05});
        fillEllipse(cr, -0.75 * l, side * 0.25 * l, 0.035 * l, 0.035 * l, {0.06, 0.05, 0.05});
    }
    cairo_restore(cr);
}

}  // namespace assetgen::paint
