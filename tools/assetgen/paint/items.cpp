// Items are drawn in a unit square (0..1 on both axes) with a dark outline, so they read on the
// strip's dark boxes and at a glance.

#include "tools/assetgen/paint/items.hpp"

#include <cmath>
#include <iterator>

#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

constexpr Colour kParchment{0.78, 0.7, 0.55};
constexpr Colour kOutline{0.05, 0.04, 0.03};
constexpr Colour kIron{0.42, 0.43, 0.45};
constexpr Colour kWood{0.45, 0.3, 0.18};

// Strokes the current path at twice `width` and then fills it, so the fill hides the inner half of
// the stroke and about `width` of outline shows outside the shape. The width is in the units of
// the transform in force: inside a mapPiece of scale 0.6 the default 0.035 comes to 0.021 of the
// item's square. The closing fill clears the path, so the next shape starts afresh.
void outlineAndFill(cairo_t* cr, const Colour& fill, double width = 0.035) {
    setColour(cr, kOutline);
    cairo_set_line_width(cr, width * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

// One torn piece of the map, its ink lines and a fragment of the red trail.
void mapPiece(cairo_t* cr, double cx, double cy, double s, double angle) {
    cairo_save(cr);
    // Cairo applies these to a point in reverse order: scaled by s, turned about the piece's own
    // middle, then moved to (cx, cy). The outline below is therefore drawn about the origin,
    // roughly one unit across.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    polygonPath(cr, {{-0.5, -0.42},
                     {-0.1, -0.5},
                     {0.05, -0.38},
                     {0.5, -0.45},
                     {0.42, -0.05},
                     {0.52, 0.4},
                     {0.1, 0.5},
                     {-0.05, 0.38},
                     {-0.48, 0.46},
                     {-0.4, 0.02}});
    outlineAndFill(cr, kParchment);
    strokeLine(cr, -0.3, -0.15, 0.3, -0.2, 0.05, Colour{0.35, 0.28, 0.2, 0.8});
    strokeLine(cr, -0.25, 0.15, 0.2, 0.1, 0.05, Colour{0.35, 0.28, 0.2, 0.8});
    cairo_move_to(cr, -0.3, 0.35);
    cairo_curve_to(cr, -0.1, 0.0, 0.1, 0.3, 0.3, -0.3);
    cairo_set_line_width(cr, 0.07);
    setColour(cr, kAccent);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void map(cairo_t* cr) {
    // An unfolded map: four panels, fold lines, the trail and a cross at its end.
    polygonPath(cr,
                {{0.08, 0.2}, {0.5, 0.12}, {0.92, 0.2}, {0.92, 0.84}, {0.5, 0.76}, {0.08, 0.84}});
    outlineAndFill(cr, kParchment);
    strokeLine(cr, 0.5, 0.12, 0.5, 0.76, 0.03, Colour{0.3, 0.24, 0.18, 0.7});
    strokeLine(cr, 0.08, 0.52, 0.92, 0.5, 0.025, Colour{0.3, 0.24, 0.18, 0.4});
    cairo_move_to(cr, 0.18, 0.72);
    cairo_curve_to(cr, 0.35, 0.45, 0.5, 0.65, 0.7, 0.38);
    cairo_set_line_width(cr, 0.045);
    // Lengths in the unit square, like the line width, so the dashes grow with the item.
    const double dashes[] = {0.06, 0.04};
    cairo_set_dash(cr, dashes, 2, 0);
    setColour(cr, Colour{0.25, 0.18, 0.12});
    cairo_stroke(cr);
    // The dash pattern stays in the cairo state after the stroke, so it is cleared before the
    // cross is drawn.
    cairo_set_dash(cr, nullptr, 0, 0);
    // The two arms cross at (0.75, 0.33). The trail's end, (0.7, 0.38), lies on the second arm, so
    // trail and cross join.
    strokeLine(cr, 0.68, 0.26, 0.82, 0.4, 0.07, kAccent);
    strokeLine(cr, 0.82, 0.26, 0.68, 0.4, 0.07, kAccent);
}

void shovel(cairo_t* cr) {
    // Diagonal: D-grip at the top right, blade at the bottom left.
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    // With y growing downwards a positive angle turns clockwise. The blade's tip at (0, 0.66)
    // lands near (0.03, 0.97) in the unit square, just inside its bottom left corner.
    cairo_rotate(cr, M_PI / 4);
    cairo_rectangle(cr, -0.045, -0.5, 0.09, 0.62);
    outlineAndFill(cr, kWood);
    cairo_arc(cr, 0, -0.56, 0.09, 0, 2 * M_PI);
    // The ring is stroked twice along one circle, wide and dark, then narrow in wood. That leaves
    // (0.12 - 0.05) / 2 = 0.035 of outline on either side, matching outlineAndFill's default.
    cairo_set_line_width(cr, 0.12);
    setColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.05);
    setColour(cr, kWood);
    cairo_stroke(cr);
    // The blade starts at 0.1 and the shaft ends at 0.12, so drawing the blade second hides the
    // shaft's end.
    cairo_move_to(cr, -0.16, 0.1);
    cairo_line_to(cr, 0.16, 0.1);
    cairo_line_to(cr, 0.17, 0.42);
    cairo_curve_to(cr, 0.12, 0.56, 0.04, 0.62, 0, 0.66);
    cairo_curve_to(cr, -0.04, 0.62, -0.12, 0.56, -0.17, 0.42);
    cairo_close_path(cr);
    outlineAndFill(cr, kIron);
    strokeLine(cr, -0.08, 0.18, -0.08, 0.45, 0.035, Colour{0.8, 0.8, 0.8, 0.5});
    cairo_restore(cr);
}

void screwdriver(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    // The opposite turn to the shovel's: the handle, at negative y, goes to the top left and the
    // tip to the bottom right.
    cairo_rotate(cr, -M_PI / 4);
    cairo_rectangle(cr, -0.035, -0.05, 0.07, 0.5);
    outlineAndFill(cr, kIron.scaled(1.3));
    polygonPath(cr, {{-0.035, 0.45}, {0.035, 0.45}, {0.02, 0.55}, {-0.02, 0.55}});
    outlineAndFill(cr, kIron.scaled(1.3));
    // The handle reaches down to -0.03, past the shaft's start at -0.05, and is drawn after it to
    // cover the joint.
    cairo_move_to(cr, -0.11, -0.5);
    cairo_curve_to(cr, -0.13, -0.3, -0.12, -0.1, -0.08, -0.03);
    cairo_line_to(cr, 0.08, -0.03);
    cairo_curve_to(cr, 0.12, -0.1, 0.13, -0.3, 0.11, -0.5);
    cairo_close_path(cr);
    outlineAndFill(cr, {0.62, 0.5, 0.22});
    for (int groove = -1; groove <= 1; ++groove) {
        strokeLine(cr, groove * 0.045, -0.45, groove * 0.045, -0.1, 0.02, Colour{0, 0, 0, 0.4});
    }
    cairo_restore(cr);
}

void key(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_rotate(cr, -M_PI / 5);
    cairo_arc(cr, -0.28, 0, 0.17, 0, 2 * M_PI);
    // Without a new sub-path cairo would join the outer circle to the inner one with a straight
    // line, which would be outlined too.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, -0.28, 0, 0.08, 2 * M_PI, 0);
    cairo_rectangle(cr, -0.13, -0.045, 0.58, 0.09);
    // A point in the bow's hole lies inside both circles, an even count, so this rule leaves it
    // unfilled and the background shows through.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    outlineAndFill(cr, kIron);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    polygonPath(cr, {{0.3, 0.04},
                     {0.3, 0.2},
                     {0.36, 0.2},
                     {0.36, 0.13},
                     {0.41, 0.13},
                     {0.41, 0.22},
                     {0.46, 0.22},
                     {0.46, 0.04}});
    outlineAndFill(cr, kIron);
    strokeLine(cr, -0.38, -0.08, -0.3, -0.14, 0.03, Colour{0.9, 0.9, 0.9, 0.4});
    cairo_restore(cr);
}

void onePiece(cairo_t* cr) {
    mapPiece(cr, 0.5, 0.5, 0.82, 0.1);
}

// Later pieces lie over earlier ones, so the order of the calls decides which is on top.
void threePieces(cairo_t* cr) {
    mapPiece(cr, 0.38, 0.4, 0.6, -0.35);
    mapPiece(cr, 0.62, 0.45, 0.6, 0.4);
    mapPiece(cr, 0.48, 0.62, 0.6, 0.05);
}

struct ItemRow {
    const char* name;
    void (*draw)(cairo_t*);  // in the unit square
};

// One row an item, in the order of Item.
constexpr ItemRow kItems[] = {
    {"map piece", onePiece}, {"map pieces", threePieces},  {"map", map},
    {"shovel", shovel},      {"screwdriver", screwdriver}, {"key", key},
};
// Key is the last enumerator, 5, so six rows are required. An item added after Key must take its
// place here. The check counts rows but does not compare their order, which has to be kept by
// hand.
static_assert(std::size(kItems) == static_cast<std::size_t>(Item::Key) + 1);

}  // namespace

// Maps the unit square onto the target: with x = 100 and size = 64, a point at 0.5 lands on 132.
// The save and restore keep the caller's transform, cap and other settings as they were.
void drawItem(cairo_t* cr, Item item, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size, size);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The enumerator is used directly as an index, with no range check, so `item` must be one of
    // the named values.
    kItems[static_cast<std::size_t>(item)].draw(cr);
    cairo_restore(cr);
}

// Points at a string literal in the table, valid for the whole run and not to be freed.
const char* nameOf(Item item) {
    return kItems[static_cast<std::size_t>(item)].name;
}

}  // namespace assetgen::paint
