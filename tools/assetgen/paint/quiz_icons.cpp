// Each icon is drawn in a 100 x 100 box, scaled to the square asked for.

#include "tools/assetgen/paint/quiz_icons.hpp"

#include <cmath>
#include <iterator>

#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

constexpr Colour kWhite{0.95, 0.93, 0.88};
constexpr Colour kBlack{0.06, 0.06, 0.07};
constexpr Colour kGold{0.85, 0.66, 0.2};
constexpr Colour kRed{0.8, 0.12, 0.1};
constexpr Colour kSteel{0.62, 0.64, 0.68};

// Fills the current path and then strokes its edge in black. The fill has to preserve the path,
// since a plain cairo_fill would clear it and leave nothing to stroke; the stroke then clears it
// for the next shape.
void outlined(cairo_t* cr, const Colour& fill, double width = 3) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, kBlack);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void piano(cairo_t* cr) {
    for (int key = 0; key < 7; ++key) {
        cairo_rectangle(cr, 8 + key * 12, 25, 12, 55);
        outlined(cr, kWhite, 2);
    }
    // A dark key straddles the line between two white ones: for key 0 the line is at 8 + 12 = 20
    // and the rectangle runs from 16 to 24. Leaving out 2 gives the keyboard's groups of two and
    // three, and 6 has no white key to its right.
    for (const int key : {0, 1, 3, 4, 5}) {
        cairo_rectangle(cr, 16 + key * 12, 25, 8, 32);
        setColour(cr, kBlack);
        cairo_fill(cr);
    }
}

void stocks(cairo_t* cr) {
    strokeLine(cr, 10, 88, 92, 88, 3, kWhite);
    strokeLine(cr, 10, 88, 10, 10, 3, kWhite);
    const Point line[] = {{12, 70}, {26, 52}, {38, 62}, {52, 30}, {64, 46}, {76, 20}, {90, 34}};
    cairo_move_to(cr, line[0].x, line[0].y);
    // The first lap goes to the point already moved to, so it adds no length to the line.
    for (const Point& p : line) cairo_line_to(cr, p.x, p.y);
    setColour(cr, Colour{0.3, 0.8, 0.4});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void ball(cairo_t* cr, double x, double y, double r, const Colour& colour) {
    ellipsePath(cr, x, y, r, r);
    outlined(cr, colour, 2);
    fillEllipse(cr, x, y, r * 0.5, r * 0.5, kWhite);
}

void lottery(cairo_t* cr) {
    ball(cr, 28, 62, 20, kRed);
    ball(cr, 72, 62, 20, Colour{0.2, 0.4, 0.85});
    ball(cr, 50, 30, 20, kGold);
}

void crown(cairo_t* cr) {
    polygonPath(cr, {{12, 78}, {8, 30}, {30, 52}, {50, 18}, {70, 52}, {92, 30}, {88, 78}});
    outlined(cr, kGold);
    for (const double x : {30.0, 50.0, 70.0}) fillEllipse(cr, x, 66, 5, 5, kRed);
}

void palette(cairo_t* cr) {
    ellipsePath(cr, 48, 55, 42, 32);
    outlined(cr, Colour{0.7, 0.55, 0.35});
    fillEllipse(cr, 62, 68, 8, 7, kBlack);
    const Colour dabs[] = {kRed, Colour{0.2, 0.4, 0.85}, kGold, Colour{0.3, 0.7, 0.3}};
    for (std::size_t i = 0; i < std::size(dabs); ++i) {
        // Even and odd dabs sit 4 apart in height, at (24, 42), (39, 46), (54, 42) and (69, 46),
        // to follow the board loosely.
        fillEllipse(cr, 24 + 15.0 * static_cast<double>(i), 42 + (i % 2) * 4.0, 7, 6, dabs[i]);
    }
    strokeLine(cr, 60, 50, 95, 8, 5, Colour{0.45, 0.3, 0.18});
}

void nurse(cairo_t* cr) {
    polygonPath(cr, {{10, 70}, {20, 25}, {80, 25}, {90, 70}});
    outlined(cr, kWhite);
    cairo_rectangle(cr, 44, 32, 12, 32);
    // Both bars go into one path and are filled together; under cairo's default winding rule their
    // overlap is filled too.
    cairo_rectangle(cr, 34, 42, 32, 12);
    setColour(cr, kRed);
    cairo_fill(cr);
}

void tie(cairo_t* cr) {
    polygonPath(cr, {{30, 10}, {50, 10}, {45, 22}, {52, 78}, {40, 92}, {28, 78}, {35, 22}});
    outlined(cr, kRed);
    // The handle starts inside the disc drawn next, which hides its upper end, so it has to come
    // first.
    strokeLine(cr, 70, 60, 82, 86, 6, kGold);
    ellipsePath(cr, 68, 48, 15, 15);
    outlined(cr, Colour{0.5, 0.7, 0.95});
}

void heart(cairo_t* cr) {
    // The outline runs from the bottom tip up the left lobe to the notch at (50, 30) and back down
    // the right. The right half mirrors the left as 100 - x (26 and 74, 2 and 98), so change the
    // two together.
    cairo_move_to(cr, 50, 88);
    cairo_curve_to(cr, 10, 60, 2, 30, 26, 18);
    cairo_curve_to(cr, 40, 12, 50, 26, 50, 30);
    cairo_curve_to(cr, 50, 26, 60, 12, 74, 18);
    cairo_curve_to(cr, 98, 30, 90, 60, 50, 88);
    cairo_close_path(cr);
    outlined(cr, kRed);
    strokeLine(cr, 32, 36, 66, 70, 2.5, kWhite);
    // Each stitch rises to the right across a cut that falls to the right, so they meet at right
    // angles; t goes from 36 to 68.
    for (int stitch = 0; stitch < 5; ++stitch) {
        const double t = 36 + stitch * 8;
        strokeLine(cr, t - 4, t + 4 - 2, t + 4, t - 4 - 2, 2, kWhite);
    }
    strokeLine(cr, 70, 30, 92, 8, 3, kSteel);
}

void aeroplane(cairo_t* cr) {
    polygonPath(cr, {{10, 46}, {70, 40}, {90, 30}, {96, 34}, {82, 48}, {70, 52}, {10, 52}});
    outlined(cr, kSteel, 2);
    polygonPath(cr, {{40, 44}, {58, 20}, {66, 20}, {58, 44}});
    outlined(cr, kSteel, 2);
    ellipsePath(cr, 30, 74, 18, 18);
    outlined(cr, kWhite, 2);
    strokeLine(cr, 30, 74, 30, 62, 2.5, kBlack);
    strokeLine(cr, 30, 74, 40, 78, 2.5, kBlack);
    strokeLine(cr, 66, 62, 90, 90, 5, kRed);
    strokeLine(cr, 90, 62, 66, 90, 5, kRed);
}

void coin(cairo_t* cr) {
    ellipsePath(cr, 50, 58, 34, 34);
    outlined(cr, kGold);
    ellipsePath(cr, 50, 58, 24, 24);
    setColour(cr, Colour{0.6, 0.45, 0.12});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The arc ends at (80, 18), which is also the arrowhead's first corner, so the two move
    // together.
    cairo_move_to(cr, 20, 18);
    cairo_curve_to(cr, 30, 2, 70, 2, 80, 18);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    polygonPath(cr, {{80, 18}, {72, 16}, {80, 10}});
    setColour(cr, kWhite);
    cairo_fill(cr);
}

void note(cairo_t* cr, double x, double y) {
    fillEllipse(cr, x, y, 6, 4.5, kWhite);
    strokeLine(cr, x + 5, y, x + 5, y - 22, 2.5, kWhite);
}

void microphone(cairo_t* cr) {
    roundedRect(cr, 28, 10, 26, 42, 13);
    outlined(cr, kSteel);
    strokeLine(cr, 41, 52, 41, 82, 5, kBlack);
    strokeLine(cr, 28, 88, 54, 88, 5, kBlack);
    note(cr, 72, 40);
    note(cr, 86, 66);
}

void house(cairo_t* cr) {
    polygonPath(cr, {{10, 48}, {50, 12}, {90, 48}});
    outlined(cr, kRed.scaled(0.7));
    cairo_rectangle(cr, 18, 48, 64, 42);
    outlined(cr, Colour{0.7, 0.35, 0.22});
    for (int course = 0; course < 4; ++course) {
        const double y = 48 + course * 10.5;
        strokeLine(cr, 18, y, 82, y, 1.2, kBlack);
        // Odd courses start half a brick later: joints fall at 18, 34, 50, 66 in one course and
        // 26, 42, 58, 74 in the next.
        for (double x = 18 + (course % 2) * 8; x < 82; x += 16) {
            strokeLine(cr, x, y, x, y + 10.5, 1.2, kBlack);
        }
    }
    cairo_rectangle(cr, 42, 66, 16, 24);
    setColour(cr, kBlack);
    cairo_fill(cr);
}

using Painter = void (*)(cairo_t*);

// The painter may assume the 100 x 100 box, because drawQuizIcon has set the scale before calling
// it.
struct IconRow {
    const char* name;
    Painter paint;
};

// One row an icon, in the order of QuizIcon.
constexpr IconRow kIcons[] = {
    {"piano", piano}, {"stocks", stocks},         {"lottery", lottery},
    {"crown", crown}, {"palette", palette},       {"nurse", nurse},
    {"tie", tie},     {"heart", heart},           {"aeroplane", aeroplane},
    {"coin", coin},   {"microphone", microphone}, {"house", house},
};
// This catches a missing or extra row, not two rows in the wrong order, and it needs House to stay
// the last enumerator.
static_assert(std::size(kIcons) == static_cast<std::size_t>(QuizIcon::House) + 1);

}  // namespace

// Moves the origin before scaling, so x and y stay in the caller's units while the painter's are
// shrunk or stretched. Line widths scale as well: at size 50 a width of 3 comes out as 1.5. The
// save and restore keep the transform and the round joins from reaching later drawing.
void drawQuizIcon(cairo_t* cr, QuizIcon icon, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 100, size / 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    kIcons[static_cast<std::size_t>(icon)].paint(cr);
    cairo_restore(cr);
}

const char* nameOf(QuizIcon icon) {
    return kIcons[static_cast<std::size_t>(icon)].name;
}

}  // namespace assetgen::paint
