// The briefcase, its strip of boxes and arrows, the items, the volume slider and the morning's
// response icons. Sizes follow where the overlay places them: a box is drawn 10 points right of
// its top-left corner, so that an item placed 30 points in and 20 down sits in its middle.

#include <cmath>
#include <string>

#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/items.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

using paint::Canvas;
using paint::Colour;

// Builds the overlay's table of small pictures: briefcase, inventory boxes, arrows, volume slider,
// loading bar, caption and history backings, items and mood icons. overlayPictures is the way in
// and paints nothing itself; each row it returns joins an output path, a describing text, a size
// and a painter to be called with a canvas. Most painters take their measures from that canvas, so
// a row's size shapes the drawing as well as the file. Painters share no data, but within one the
// calls layer paint in order, and line width, dash, clip and transform stay on the cairo context
// until changed or restored.
constexpr int kItemSize = 44;
constexpr int kBoxInset = 10;  // transparent strip left of a box's frame
// Box and item sizes have to agree with the overlay's offsets. An item placed at (30, 20) has its
// centre at 30 + 44 / 2 = 52 across and 20 + 44 / 2 = 42 down; the box's centre is 10 + 84 / 2 =
// 52 and 84 / 2 = 42.
constexpr int kBoxSize = 84;

// Base tones only: the painters scale them above 1 for the lit edge and below 1 for the shaded
// one, so a change here shifts the whole gradient.
constexpr Colour kLeather{0.3, 0.2, 0.13};
constexpr Colour kBrass{0.6, 0.52, 0.32};

// The case's body with its clasps, its top edge at y.
void caseBody(cairo_t* cr, double y, double w, double bottom) {
    paint::roundedRect(cr, 3, y, w - 6, bottom - y, 6);
    paint::fillVertical(cr, y, bottom, kLeather.scaled(1.3), kLeather.scaled(0.6));
    // The fill has used up the path, so the same outline is laid again for the stroke.
    paint::roundedRect(cr, 3, y, w - 6, bottom - y, 6);
    paint::setColour(cr, {0.06, 0.04, 0.03});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Two points on, two off: a row of stitching set 4 points in from the outline.
    const double dash[] = {2, 2};
    cairo_set_dash(cr, dash, 2, 0);
    paint::roundedRect(cr, 7, y + 4, w - 14, bottom - y - 8, 4);
    paint::setColour(cr, Colour{0.6, 0.5, 0.4, 0.5});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The dash is context state and would outlive this call; without the reset, the seam that
    // briefcaseClosed strokes next would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Kept apart from caseBody because the two cases carry them at different heights: y is 24 on the
// closed one, 54 on the open one. Each clasp runs from y - 3 to y + 6, and its gradient spans the
// same 9 points.
void clasps(cairo_t* cr, double y, double w) {
    for (const double x : {w * 0.25, w * 0.75}) {
        cairo_rectangle(cr, x - 5, y - 3, 10, 9);
        paint::fillVertical(cr, y - 3, y + 6, kBrass.scaled(1.3), kBrass.scaled(0.6));
    }
}

void handle(cairo_t* cr, double w, double y) {
    // With y pointing down, the sweep from pi to 2 pi passes over the top, giving an upright arch.
    cairo_arc(cr, w / 2, y, 13, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 6);
    paint::setColour(cr, {0.06, 0.04, 0.03});
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, y, 13, M_PI, 2 * M_PI);
    // Half the width of the dark stroke beneath, which leaves a 1.5 point dark edge on either side
    // of the leather.
    cairo_set_line_width(cr, 3);
    paint::setColour(cr, kLeather.scaled(1.2));
    cairo_stroke(cr);
}

void briefcaseClosed(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // The handle goes first so that the body, whose top edge is at 13, covers the feet of the arch
    // at 15.
    handle(cr, w, 15);
    caseBody(cr, 13, w, canvas.height() - 2);
    paint::strokeLine(cr, 4, 24, w - 4, 24, 1.5, {0.08, 0.05, 0.04});
    clasps(cr, 24, w);
}

void briefcaseOpen(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double hinge = 40;
    // The lid thrown back, its red lining showing, then the body with papers inside.
    cairo_move_to(cr, 8, hinge);
    // The lid is wider at its far edge than at the hinge, 2 to w - 2 against 8 to w - 8, so it
    // seems to lean back. The lining repeats the shape further in, leaving a leather rim.
    cairo_line_to(cr, 2, 4);
    cairo_line_to(cr, w - 2, 4);
    cairo_line_to(cr, w - 8, hinge);
    cairo_close_path(cr);
    paint::fillVertical(cr, 4, hinge, kLeather.scaled(0.9), kLeather.scaled(0.6));
    cairo_move_to(cr, 13, hinge);
    cairo_line_to(cr, 9, 10);
    cairo_line_to(cr, w - 9, 10);
    cairo_line_to(cr, w - 13, hinge);
    cairo_close_path(cr);
    paint::fillVertical(cr, 10, hinge, paint::kAccent.scaled(0.55), paint::kAccent.scaled(0.95));
    caseBody(cr, hinge, w, canvas.height() - 2);
    cairo_rectangle(cr, 10, hinge + 2, w - 20, 10);
    paint::setColour(cr, {0.05, 0.03, 0.03});
    cairo_fill(cr);
    // Drawn after the dark mouth and starting 4 points above the hinge, so the papers stand up
    // against the lining and overlap the mouth's upper part.
    cairo_rectangle(cr, 16, hinge - 4, w - 34, 9);
    paint::setColour(cr, {0.72, 0.68, 0.6});
    cairo_fill(cr);
    clasps(cr, hinge + 14, w);
}

void box(Canvas& canvas, bool selected) {
    cairo_t* cr = canvas.cr();
    // The frame is laid 2 points inside the box's bounds, from x 12 to 92 and y 2 to 82, so even
    // the selected stroke, reaching 1.5 points outward, is not cut off by the 94 by 84 canvas.
    const double x = kBoxInset + 2;
    const double size = kBoxSize - 4;
    // The glow has to come before the fill and the frame, which then stay crisp on top. The
    // selected box's fill is also thinner, 0.5 against 0.62, and lets more of it through.
    if (selected) {
        paint::glow(cr, kBoxInset + kBoxSize / 2.0, kBoxSize / 2.0, kBoxSize * 0.55,
                    kBoxSize * 0.55, paint::kAccent.withAlpha(0.55));
    }
    paint::roundedRect(cr, x, 2, size, size, 8);
    paint::setColour(cr, paint::kInk.withAlpha(selected ? 0.5 : 0.62));
    cairo_fill(cr);
    paint::roundedRect(cr, x, 2, size, size, 8);
    paint::setColour(
        cr, selected ? paint::kAccent.mix(paint::kBone, 0.25) : paint::kAsh.withAlpha(0.8));
    cairo_set_line_width(cr, selected ? 3 : 1.5);
    cairo_stroke(cr);
    paint::roundedRect(cr, x + 5, 7, size - 10, size - 10, 5);
    paint::setColour(cr, paint::kBone.withAlpha(selected ? 0.35 : 0.12));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void arrow(Canvas& canvas, bool right) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    cairo_save(cr);
    // One shape serves both directions: it is drawn pointing right and mirrored for left, x
    // becoming w - x. On a 46 wide canvas the tip at 39.1 lands at 6.9. The translate must precede
    // the scale, or the mirrored arrow would fall outside the canvas. The gradient is mirrored
    // too, so the tip is the bone end either way.
    if (!right) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, w * 0.25, h * 0.15);
    cairo_line_to(cr, w * 0.85, h * 0.5);
    cairo_line_to(cr, w * 0.25, h * 0.85);
    cairo_line_to(cr, w * 0.4, h * 0.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::setColour(cr, Colour{0, 0, 0, 0.7});
    cairo_set_line_width(cr, 6);
    // The path is kept for the fill, which covers the inner half of this stroke and leaves a dark
    // rim 3 points wide.
    cairo_stroke_preserve(cr);
    paint::fillHorizontal(cr, w * 0.25, w * 0.85, paint::kAsh, paint::kBone);
    cairo_restore(cr);
}

void volumeLine(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // A groove that fills from quiet to loud, with ticks along it.
    paint::roundedRect(cr, 2, h / 2 - 5, w - 4, 10, 5);
    paint::setColour(cr, Colour{0, 0, 0, 0.85});
    cairo_fill(cr);
    paint::roundedRect(cr, 4, h / 2 - 3, w - 8, 6, 3);
    paint::fillHorizontal(cr, 4, w - 4, paint::kAsh.scaled(0.5), paint::kBone);
    for (int tick = 0; tick <= 10; ++tick) {
        // Ticks span the coloured part of the groove, not the whole picture. At width 492, tick 0
        // stands at 4, tick 5 at 4 + 484 * 5 / 10 = 246, the middle, and tick 10 at 488. Those
        // three are the long ones.
        const double x = 4 + (w - 8) * tick / 10.0;
        paint::strokeLine(cr, x, 1, x, tick % 5 == 0 ? 5 : 3, 1.5, paint::kAsh);
        paint::strokeLine(cr, x, h - 1, x, h - (tick % 5 == 0 ? 5 : 3), 1.5, paint::kAsh);
    }
}

void volumeKnob(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // Only the width is read, for both axes, so the canvas must be square. At 50 the centre is 25
    // and the radius 21, leaving room for the shadow, which reaches 48 at the bottom.
    const double c = canvas.width() / 2.0;
    const double r = c - 4;
    paint::fillEllipse(cr, c + 1.5, c + 2, r, r, Colour{0, 0, 0, 0.6});
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    // The bright spot sits up and to the left of the centre, opposite the shadow's offset, so both
    // suggest the same light.
    cairo_pattern_t* shine = cairo_pattern_create_radial(c - r * 0.35, c - r * 0.35, 1, c, c, r);
    cairo_pattern_add_color_stop_rgb(shine, 0, 0.95, 0.93, 0.88);
    cairo_pattern_add_color_stop_rgb(shine, 1, 0.38, 0.36, 0.33);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up only the one made here.
    cairo_pattern_destroy(shine);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    paint::setColour(cr, {0.08, 0.07, 0.07});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paint::fillEllipse(cr, c, c, r * 0.28, r * 0.28, paint::kAccent);
}

// The loading bar's groove, and what fills it (stretched to the part that has arrived).
void loadingGroove(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The corner radius is half the inner height, which makes the ends full half circles.
    paint::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    paint::setColour(cr, Colour{0, 0, 0, 0.85});
    cairo_fill_preserve(cr);
    paint::setColour(cr, paint::kAsh);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void loadingFill(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // Square ends and a gradient running only downwards mean that stretching it sideways distorts
    // nothing. At 404 by 8 it fits the 412 by 16 groove with 4 points spare on every side.
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    paint::fillVertical(cr, 0, canvas.height(), paint::kBone, paint::kAccent.scaled(1.2));
}

// A round portrait of William for the morning's choice of answer.
void williamIcon(Canvas& canvas, paint::Mood mood) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double r = c - 3;
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    paint::fillVertical(cr, 0, canvas.height(), {0.22, 0.24, 0.25}, {0.06, 0.06, 0.07});
    // The clip keeps the figure inside the disc. A clip can only be narrowed, so the save and
    // restore are what let the rings below reach past it.
    cairo_save(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_clip(cr);
    paint::drawFigure(cr, {.who = paint::Who::William,
                           .mood = mood,
                           .x = c,
                           .y = c * 0.98,
                           .size = r * 1.5,
                           .turn = -0.1,
                           .gazeX = -0.2});
    cairo_restore(cr);
    // The two rings hide the clipped edge. At 120 wide the disc's radius is 57; the bone ring
    // covers 54.5 to 57.5 and the dark one 57 to 59, just inside the canvas's 60.
    cairo_arc(cr, c, c, r - 1, 0, 2 * M_PI);
    paint::setColour(cr, paint::kBone.withAlpha(0.85));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r + 1, 0, 2 * M_PI);
    paint::setColour(cr, Colour{0, 0, 0, 0.8});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The readable look's band: near-black glass with soft edges, stretched to each caption's words
// (the overlay lays it that far beyond them, so its soft edge stays outside the letters).
void readableBand(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    paint::roundedRect(cr, 3, 3, canvas.width() - 6, canvas.height() - 6, 6);
    paint::setColour(cr, paint::kInk.withAlpha(0.9));
    cairo_fill(cr);
    // Blurring works on what the canvas already holds, so it comes last; the 3 point margin gives
    // the softened edge room.
    paint::blur(canvas, 2);
}

// The stage under the text history: darkened to a murk, more so at its edges.
void historyDim(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    paint::setColour(cr, paint::kInk.withAlpha(0.92));
    cairo_paint(cr);
    // Clear out to 0.3 of the height, then darker towards 0.7 of the width, which lies beyond the
    // corners, so full strength is never reached. At 256 by 150 the radii are 45 and 179.2; a
    // corner is about 148 from the centre, 0.77 of the way, and gets about 0.46 black.
    cairo_pattern_t* edge =
        cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, edge);
    cairo_paint(cr);
    cairo_pattern_destroy(edge);
}

// Behind the history's line under the focus: the game's dried red, edged in bone.
void historyFocus(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    paint::roundedRect(cr, 2, 2, w - 4, h - 4, 6);
    // Opaque enough that nothing of the held game shows through the words.
    paint::fillHorizontal(cr, 2, w - 2, paint::kAccent.scaled(0.75).withAlpha(0.97),
                          paint::kAccent.scaled(0.3).withAlpha(0.95));
    paint::roundedRect(cr, 2, 2, w - 4, h - 4, 6);
    paint::setColour(cr, paint::kBone.withAlpha(0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

Picture item(const std::string& name, paint::Item what) {
    // The painter runs after this function has returned, so it captures the item by value. It
    // draws at 42 from (1, 1), leaving a clear point on each side.
    return {"Objects/" + name + ".png", std::string("item ") + paint::nameOf(what), kItemSize,
            kItemSize,
            [what](Canvas& canvas) { paint::drawItem(canvas.cr(), what, 1, 1, kItemSize - 2); }};
}

Picture icon(const char* path, paint::Mood mood) {
    // The mood enters the text as its enum number, so reordering Mood changes the text even where
    // the face stays the same.
    return {path, "William icon, mood " + std::to_string(static_cast<int>(mood)), 120, 120,
            [mood](Canvas& canvas) { williamIcon(canvas, mood); }};
}

}  // namespace

// The second field of a row is written by hand and does not follow the painter: "ink at 0.92"
// repeats the alpha in historyDim, so the two need changing together.
std::vector<Picture> overlayPictures() {
    return {
        {"Images/BriefCase.png", "closed briefcase", 80, 56, briefcaseClosed},
        {"Images/BriefCaseOpen.png", "open briefcase", 80, 86, briefcaseOpen},
        {"Images/InventoryBox.png", "box", kBoxInset + kBoxSize, kBoxSize,
         [](Canvas& canvas) { box(canvas, false); }},
        {"Images/InventoryBoxSelected.png", "box selected", kBoxInset + kBoxSize, kBoxSize,
         [](Canvas& canvas) { box(canvas, true); }},
        {"Images/ArrowLeft.png", "arrow left", 46, 70,
         [](Canvas& canvas) { arrow(canvas, false); }},
        {"Images/ArrowRight.png", "arrow right", 46, 70,
         [](Canvas& canvas) { arrow(canvas, true); }},
        // The knob's centre sits on the line: line centre y 380 + 10, knob centre y 365 + 25.
        {"Images/VolumeLine.png", "volume line", 492, 20, volumeLine},
        {"Images/VolumeButton.png", "volume knob", 50, 50, volumeKnob},
        {"Images/LoadingGroove.png", "loading bar", 412, 16, loadingGroove},
        {"Images/LoadingFill.png", "loading bar's fill", 404, 8, loadingFill},
        {"Images/ReadableBand.png", "readable band", 256, 64, readableBand},
        {"Images/HistoryDim.png", "history dim, ink at 0.92", 256, 150, historyDim},
        {"Images/HistoryFocus.png", "history focus, opaque", 512, 40, historyFocus},
        item("PuzzleA", paint::Item::MapPiece),
        item("PuzzleAs", paint::Item::MapPieces),
        item("MapComplete", paint::Item::Map),
        item("shovel", paint::Item::Shovel),
        item("screwDriver", paint::Item::Screwdriver),
        item("I_PitKeyA", paint::Item::Key),
        icon("Images/WilliamSmirk.png", paint::Mood::Smirk),
        icon("Images/WilliamNeutral.png", paint::Mood::Neutral),
        icon("Images/WilliamSmile.png", paint::Mood::Smile),
    };
}

}  // namespace assetgen
