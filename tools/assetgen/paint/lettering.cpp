/*
 * Turns words into cairo paths, shrunk to fit a width and centred, and paints them over a dark
 * halo. One helper measures and places the path for every way of drawing, which is what keeps
 * single drawings, repeated frames and bare outlines aligned. Single drawings stroke the halo
 * afresh each time, while the class for repeated frames strokes it once into masks and then tints
 * those. Buttons add a plate, a border and a rule, then draw their words like any others.
 */
#include "tools/assetgen/paint/lettering.hpp"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

void setFace(cairo_t* cr, const Words& words, double size) {
    cairo_select_font_face(cr, kFace,
                           words.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           words.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Sets the face and places the words' path; returns the size used.
double placeWords(cairo_t* cr, const Words& words, double cx, double baseline, double maxWidth) {
    double size = words.size;
    cairo_text_extents_t extents;
    setFace(cr, words, size);
    cairo_text_extents(cr, words.text.c_str(), &extents);
    if (extents.x_advance > maxWidth && extents.x_advance > 0) {
        // Advance grows in proportion to size, so one step is enough: words 400 wide at size 30
        // with room for 300 become size 22.5. Words that already fit are not enlarged.
        size *= maxWidth / extents.x_advance;
        setFace(cr, words, size);
        cairo_text_extents(cr, words.text.c_str(), &extents);
    }
    // Centres the visible ink, not the advance. With a bearing of 2, a width of 100 and cx at 200
    // the pen starts at 148 and the ink spans 150 to 250. The extents must be those of the final
    // size, hence the second measurement above.
    cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2, baseline);
    cairo_text_path(cr, words.text.c_str());
    return size;
}

// The halo about the words: rings of black, each as dark (at the words' own alpha), from the
// widest in.
constexpr int kHaloRings = 4;
// The rings overlap towards the letters, so the darkness builds up: opaque words have 0.22 at the
// halo's rim and 1 - 0.78^4, about 0.63, next to the letters.
constexpr double kHaloShade = 0.22;
// A stroke straddles the outline, so half of this shows outside the letters. At size 30 the fourth
// ring is 8.4 wide and reaches 4.2 pixels out.
double haloWidth(double size, int ring) {
    return size * 0.07 * ring;
}

}  // namespace

void textPath(Canvas& canvas, const Words& words, double cx, double baseline, double maxWidth) {
    // placeWords adds to the path already there, so an earlier one is dropped first. No state is
    // saved here: the chosen face and size stay set on the canvas.
    cairo_new_path(canvas.cr());
    placeWords(canvas.cr(), words, cx, baseline, maxWidth);
}

double drawCentred(Canvas& canvas, const Words& words, double cx, double baseline,
                   double maxWidth) {
    return drawCentred(canvas.cr(), words, cx, baseline, maxWidth);
}

// The context must arrive without a current path, since cairo_save does not set one aside and it
// would be stroked and filled with the words.
double drawCentred(cairo_t* cr, const Words& words, double cx, double baseline, double maxWidth) {
    cairo_save(cr);
    const double size = placeWords(cr, words, cx, baseline, maxWidth);
    // The halo: widening strokes of fading black, then the letters themselves.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int ring = kHaloRings; ring >= 1; --ring) {
        cairo_set_source_rgba(cr, 0, 0, 0, kHaloShade * words.colour.a);
        cairo_set_line_width(cr, haloWidth(size, ring));
        // Keeps the path for the next ring and for the final fill, which clears it.
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, words.colour.r, words.colour.g, words.colour.b, words.colour.a);
    cairo_fill(cr);
    cairo_restore(cr);
    return size;
}

// The place, size and frame are fixed here, but the colour in `words` is not used: draw() takes
// its own. The rings get a mask each because they are blended one over another, each at the
// frame's alpha.
HaloedWords::HaloedWords(const Words& words, double cx, double baseline, double maxWidth, int width,
                         int height)
    : words_(words), cx_(cx), baseline_(baseline), maxWidth_(maxWidth) {
    for (int ring = kHaloRings; ring >= 1; --ring) {
        // Each ring's coverage alone: its stroke in opaque black over nothing.
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        cairo_t* cr = cairo_create(mask);
        const double size = placeWords(cr, words, cx, baseline, maxWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, haloWidth(size, ring));
        cairo_stroke(cr);
        // Drops the drawing context but not the mask, which rings_ owns until the destructor.
        cairo_destroy(cr);
        cairo_surface_flush(mask);
        rings_.push_back(mask);
    }
}

HaloedWords::~HaloedWords() {
    for (cairo_surface_t* ring : rings_) cairo_surface_destroy(ring);
}

// The masks are laid at the context's origin, so it should have the same origin and scale as the
// frame they were made for, or the halo will not match pixel for pixel.
void HaloedWords::draw(cairo_t* cr, const Colour& colour) const {
    cairo_save(cr);
    for (cairo_surface_t* ring : rings_) {
        cairo_set_source_rgba(cr, 0, 0, 0, kHaloShade * colour.a);
        cairo_mask_surface(cr, ring, 0, 0);
    }
    placeWords(cr, words_, cx_, baseline_, maxWidth_);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawButton(Canvas& canvas, const std::string& text, bool warning) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // A feathered plate: many faint rounded rectangles, each a little smaller.
    for (int step = 0; step < 8; ++step) {
        // Insets run from 0 to 8.4, so the edge fades in over eight steps and the middle, under
        // all eight layers, reaches 1 - 0.88^8, about 0.64 opaque.
        const double inset = step * 1.2;
        roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, h * 0.3);
        cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 0.12);
        cairo_fill(cr);
    }
    // A hairline border in ash, so the plate reads as a button against black.
    roundedRect(cr, 9.5, 9.5, w - 19, h - 19, h * 0.22);
    // Set at 9.5, a line one pixel wide covers exactly the pixels from 9 to 10 and stays sharp.
    cairo_set_source_rgba(cr, kAsh.r, kAsh.g, kAsh.b, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The accent rule beneath the words.
    const double rule = std::min(w * 0.4, 120.0);
    // The rule is 40% of the width up to 120 pixels: 80 on a button 200 wide, 120 on one of 400.
    // It fades to nothing at both ends.
    cairo_pattern_t* fade = cairo_pattern_create_linear(w / 2 - rule / 2, 0, w / 2 + rule / 2, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, kAccent.r, kAccent.g, kAccent.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.5, kAccent.r, kAccent.g, kAccent.b, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 1, kAccent.r, kAccent.g, kAccent.b, 0);
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, w / 2 - rule / 2, h - 15, rule, 1.6);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);

    const Colour colour = warning ? kBone.mix(kAccent, 0.35) : kBone;
    // Text size and baseline follow the height, but the rule sits a fixed 15 pixels from the
    // bottom. At a height of 60 the baseline is 38.4 and the rule 45. Long text shrinks to leave
    // 14 pixels at each side.
    drawCentred(canvas, {.text = text, .size = h * 0.46, .colour = colour}, w / 2, h * 0.64,
                w - 28);
}

}  // namespace assetgen::paint
