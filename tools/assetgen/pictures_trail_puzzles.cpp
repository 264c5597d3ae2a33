// The trail's two puzzles. The map jigsaw: the finished map, the board with the nine places
// outlined, and the nine pieces cut from the finished map around their targets, so that a laid
// piece continues the map. The wheel puzzle: the dial screwed shut and opened, the two number
// wheels with their numbers at the same angles, the spin button where the scene tests it, and
// the dark ground its remarks lie on.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/pictures.hpp"
#include "trail/puzzle_layout.hpp"

namespace assetgen {

namespace {

using paint::Canvas;
using paint::Colour;
using paint::kH;
using paint::kW;
using paint::Point;
using paint::Rng;

constexpr Colour kParchment{0.74, 0.66, 0.5};
constexpr Colour kInkBrown{0.22, 0.15, 0.09};
constexpr Colour kTable{0.13, 0.09, 0.06};

// ---- the map ----

void inkWords(Canvas& canvas, const std::string& text, double cx, double baseline, double size) {
    paint::textPath(canvas, {.text = text, .size = size, .italic = true}, cx, baseline, 400);
    paint::setColour(canvas.cr(), kInkBrown.withAlpha(0.85));
    cairo_fill(canvas.cr());
}

void table(cairo_t* cr, Rng& rng) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    paint::fillVertical(cr, 0, kH, kTable.scaled(1.3), kTable.scaled(0.7));
    for (int grain = 0; grain < 60; ++grain) {
        const double y = rng.range(0, kH);
        paint::strokeLine(cr, 0, y, kW, y + rng.range(-8, 8), rng.range(1, 3),
                          Colour{0, 0, 0, 0.25});
    }
}

// The parchment's edge, a little ragged: the same outline for the board and the finished map.
void parchmentPath(cairo_t* cr) {
    Rng rng(91);
    const double left = 6, top = 6, right = kW - 6, bottom = kH - 6;
    cairo_move_to(cr, left, top);
    for (double x = left; x < right; x += 32) cairo_line_to(cr, x, top + rng.range(0, 5));
    for (double y = top; y < bottom; y += 32) cairo_line_to(cr, right - rng.range(0, 5), y);
    for (double x = right; x > left; x -= 32) cairo_line_to(cr, x, bottom - rng.range(0, 5));
    for (double y = bottom; y > top; y -= 32) cairo_line_to(cr, left + rng.range(0, 5), y);
    cairo_close_path(cr);
}

void parchment(cairo_t* cr, Rng& rng, double darkness) {
    parchmentPath(cr);
    paint::setColour(cr, kParchment.scaled(1 - darkness));
    cairo_fill(cr);
    // Stains and the two folds.
    for (int stain = 0; stain < 40; ++stain) {
        paint::glow(cr, rng.range(0, kW), rng.range(0, kH), rng.range(30, 120), rng.range(20, 90),
                    Colour{0.35, 0.25, 0.12, 0.12});
    }
    paint::strokeLine(cr, kW / 2, 8, kW / 2, kH - 8, 2, Colour{0.3, 0.22, 0.12, 0.35});
    paint::strokeLine(cr, 8, kH / 2, kW - 8, kH / 2, 2, Colour{0.3, 0.22, 0.12, 0.3});
}

void treeMark(cairo_t* cr, double x, double y, double size) {
    paint::polygonPath(cr, {{x, y - size}, {x + size * 0.55, y}, {x - size * 0.55, y}});
    paint::setColour(cr, kInkBrown.withAlpha(0.7));
    cairo_fill(cr);
    paint::strokeLine(cr, x, y, x, y + size * 0.3, 1.5, kInkBrown.withAlpha(0.7));
}

void dashedCurve(cairo_t* cr, std::initializer_list<Point> points, const Colour& colour,
                 double width) {
    auto p = points.begin();
    cairo_move_to(cr, p->x, p->y);
    for (++p; p != points.end(); ++p) cairo_line_to(cr, p->x, p->y);
    const double dashes[] = {12, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::setColour(cr, colour);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void compass(Canvas& canvas, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    for (int arm = 0; arm < 4; ++arm) {
        const double a = arm * M_PI / 2;
        paint::polygonPath(cr,
                           {{cx + 46 * std::sin(a), cy - 46 * std::cos(a)},
                            {cx + 9 * std::sin(a + M_PI / 2), cy - 9 * std::cos(a + M_PI / 2)},
                            {cx, cy},
                            {cx + 9 * std::sin(a - M_PI / 2), cy - 9 * std::cos(a - M_PI / 2)}});
        paint::setColour(cr, arm == 0 ? paint::kAccent : kInkBrown.withAlpha(0.8));
        cairo_fill(cr);
    }
    inkWords(canvas, "N", cx, cy - 52, 20);
}

// The trail as the map shows it: the head at the bottom, the ring of paths through the woods,
// the camp, the shed, the gate, the pool at the edge of the dunes and the marked place in them.
void mapDrawing(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    // Woods wherever the trail is not.
    for (int tree = 0; tree < 260; ++tree) {
        const double x = rng.range(30, kW - 30);
        const double y = rng.range(40, kH - 30);
        const bool onDunes = x < 330 && y < 300;
        if (!onDunes) treeMark(cr, x, y, rng.range(10, 18));
    }
    // The dunes: ridges of sand in the top left corner.
    for (int ridge = 0; ridge < 6; ++ridge) {
        cairo_move_to(cr, 30, 70 + ridge * 38);
        cairo_curve_to(cr, 110, 40 + ridge * 38, 190, 95 + ridge * 38, 300, 60 + ridge * 38);
        cairo_set_line_width(cr, 2);
        paint::setColour(cr, kInkBrown.withAlpha(0.55));
        cairo_stroke(cr);
    }
    inkWords(canvas, "The Dunes", 165, 285, 26);
    // The marked place: a red cross where the map says to dig.
    paint::strokeLine(cr, 100, 110, 140, 150, 7, paint::kAccent);
    paint::strokeLine(cr, 140, 110, 100, 150, 7, paint::kAccent);
    // The ring of paths, and the way from the head into it.
    const Colour path = paint::kAccent.withAlpha(0.85);
    dashedCurve(cr,
                {{512, 560},
                 {500, 500},
                 {430, 455},
                 {330, 420},
                 {250, 360},
                 {300, 300},
                 {420, 260},
                 {560, 230},
                 {690, 200},
                 {800, 250},
                 {870, 330},
                 {820, 420},
                 {700, 470},
                 {600, 500},
                 {512, 500}},
                path, 5);
    dashedCurve(cr, {{330, 420}, {260, 330}, {200, 250}, {130, 150}}, path, 4);  // to the dunes
    dashedCurve(cr, {{690, 200}, {760, 130}, {860, 100}}, path, 4);              // to the camp
    dashedCurve(cr, {{870, 330}, {950, 360}}, path, 4);                          // to the shed
    inkWords(canvas, "Trail Head", 512, 590, 22);
    // The pool beside the way into the dunes.
    paint::ellipsePath(cr, 300, 210, 38, 20);
    paint::setColour(cr, Colour{0.25, 0.32, 0.34, 0.7});
    cairo_fill_preserve(cr);
    paint::setColour(cr, kInkBrown);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    inkWords(canvas, "Pool", 300, 250, 18);
    // The camp: a cabin.
    paint::polygonPath(cr, {{850, 110}, {850, 85}, {870, 68}, {890, 85}, {890, 110}});
    paint::setColour(cr, kInkBrown);
    cairo_fill(cr);
    inkWords(canvas, "Camp", 870, 140, 18);
    // The shed.
    cairo_rectangle(cr, 945, 340, 36, 30);
    cairo_fill(cr);
    inkWords(canvas, "Shed", 963, 395, 18);
    // The gate across the ring.
    for (int bar = 0; bar < 5; ++bar) {
        paint::strokeLine(cr, 610 + bar * 8, 205, 610 + bar * 8, 240, 3, kInkBrown);
    }
    paint::strokeLine(cr, 604, 212, 646, 212, 3, kInkBrown);
    inkWords(canvas, "Gate", 627, 265, 18);
    compass(canvas, 930, 510);
}

void paintFinishedMap(Canvas& canvas) {
    Rng rng(7);
    cairo_t* cr = canvas.cr();
    table(cr, rng);
    parchment(cr, rng, 0);
    mapDrawing(canvas, rng);
    paint::finish(canvas, {.brush = 0, .desaturate = 0.2, .vignette = 0.35, .grain = 0.04}, 7);
}

// Keeps the part of the convex polygon `shape` on the side of the line through `at` facing
// along `normal` (n . (p - at) <= 0).
std::vector<Point> clipped(const std::vector<Point>& shape, Point at, Point normal) {
    const auto side = [&](const Point& p) {
        return normal.x * (p.x - at.x) + normal.y * (p.y - at.y);
    };
    std::vector<Point> kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Point& a = shape[i];
        const Point& b = shape[(i + 1) % shape.size()];
        const double sa = side(a), sb = side(b);
        if (sa <= 0) kept.push_back(a);
        if ((sa < 0) != (sb < 0) && sa != sb) {
            const double t = sa / (sa - sb);
            kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return kept;
}

// Piece n's cell on the board: its box, less whatever lies nearer another piece's target (with
// a seam between them) or in the tray. The cells share no ground, so neither do the outlines.
std::vector<Point> pieceCell(int piece) {
    const double inset = 5, seam = 5;
    const trail::PieceSpot& own = trail::kPieceSpots[static_cast<std::size_t>(piece - 1)];
    const double left = own.targetX - trail::kPieceWidth / 2 + inset,
                 right = own.targetX + trail::kPieceWidth / 2 - inset,
                 top = own.targetY - trail::kPieceHeight / 2 + inset,
                 bottom = own.targetY + trail::kPieceHeight / 2 - inset;
    std::vector<Point> cell = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (const trail::PieceSpot& other : trail::kPieceSpots) {
        if (&other == &own) continue;
        const Point normal{other.targetX - own.targetX, other.targetY - own.targetY};
        const double length = std::hypot(normal.x, normal.y);
        const Point middle{(own.targetX + other.targetX) / 2 - normal.x / length * seam,
                           (own.targetY + other.targetY) / 2 - normal.y / length * seam};
        cell = clipped(cell, middle, normal);
    }
    cell = clipped(cell, {0, trail::kTrayStripTop - 8}, {0, 1});
    return clipped(cell, {6 + inset, 0}, {-1, 0});
}

// Piece n's torn outline, in the piece's own box (0, 0) to (kPieceWidth, kPieceHeight): its
// cell with each edge torn a little inwards, which keeps it inside the cell.
std::vector<Point> pieceOutline(int piece) {
    Rng rng(static_cast<std::uint32_t>(100 + piece));
    const trail::PieceSpot& spot = trail::kPieceSpots[static_cast<std::size_t>(piece - 1)];
    const double boxLeft = spot.targetX - trail::kPieceWidth / 2,
                 boxTop = spot.targetY - trail::kPieceHeight / 2;
    const std::vector<Point> cell = pieceCell(piece);
    Point centre;
    for (const Point& p : cell) {
        centre.x += p.x / cell.size();
        centre.y += p.y / cell.size();
    }
    std::vector<Point> corners;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const Point& a = cell[i];
        const Point& b = cell[(i + 1) % cell.size()];
        const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 26));
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            const double tear = k == 0 ? 0 : rng.range(0, 0.06);
            corners.push_back(
                {p.x + (centre.x - p.x) * tear - boxLeft, p.y + (centre.y - p.y) * tear - boxTop});
        }
    }
    return corners;
}

// The outline as cairo's path, with its box's top-left corner at (left, top).
void outlinePath(cairo_t* cr, int piece, double left, double top) {
    const std::vector<Point> corners = pieceOutline(piece);
    cairo_move_to(cr, left + corners.front().x, top + corners.front().y);
    for (const Point& corner : corners) cairo_line_to(cr, left + corner.x, top + corner.y);
    cairo_close_path(cr);
}

Point boxCorner(int piece) {
    const trail::PieceSpot& spot = trail::kPieceSpots[static_cast<std::size_t>(piece - 1)];
    return {spot.targetX - trail::kPieceWidth / 2, spot.targetY - trail::kPieceHeight / 2};
}

// The board: the same table and parchment, bare and darker, with the nine places outlined.
void paintBoard(Canvas& canvas) {
    Rng rng(7);
    cairo_t* cr = canvas.cr();
    table(cr, rng);
    parchment(cr, rng, 0.35);
    // Where each piece goes, the map's own lines show faintly: the hint of which piece it is.
    Canvas map(static_cast<int>(kW), static_cast<int>(kH));
    paintFinishedMap(map);
    for (int n = 1; n <= trail::kPieces; ++n) {
        const Point corner = boxCorner(n);
        outlinePath(cr, n, corner.x, corner.y);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_source_surface(cr, map.surface(), 0, 0);
        cairo_paint_with_alpha(cr, 0.3);
        cairo_restore(cr);
        outlinePath(cr, n, corner.x, corner.y);
        const double dashes[] = {9, 6};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_width(cr, 2.5);
        paint::setColour(cr, kInkBrown.withAlpha(0.6));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    paint::finish(canvas, {.brush = 0, .desaturate = 0.2, .vignette = 0.35, .grain = 0.04}, 8);
}

// Piece n: the finished map inside its outline; held, with a pale rim lifting it off the board.
void paintPiece(Canvas& canvas, int piece, bool held) {
    Canvas map(static_cast<int>(kW), static_cast<int>(kH));
    paintFinishedMap(map);
    cairo_t* cr = canvas.cr();
    const Point corner = boxCorner(piece);
    outlinePath(cr, piece, 0, 0);
    cairo_set_source_surface(cr, map.surface(), -corner.x, -corner.y);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, held ? 5 : 2);
    paint::setColour(cr, held ? paint::kBone : kInkBrown.withAlpha(0.8));
    cairo_stroke(cr);
}

// ---- the dial ----

constexpr double kCx = trail::kWheelCentreX;
constexpr double kCy = trail::kWheelCentreY;

// A big brass screw, plain to see: a shadow, a bright domed head, a deep slot and a glint.
void screwHead(cairo_t* cr, double x, double y, double angle) {
    paint::fillEllipse(cr, x + 2, y + 3, 15, 15, Colour{0, 0, 0, 0.55});
    paint::fillEllipse(cr, x, y, 14, 14, Colour{0.42, 0.36, 0.22});
    paint::fillEllipse(cr, x - 1, y - 1, 11.5, 11.5, Colour{0.82, 0.72, 0.45});
    paint::strokeLine(cr, x - 10 * std::cos(angle), y - 10 * std::sin(angle),
                      x + 10 * std::cos(angle), y + 10 * std::sin(angle), 4.5,
                      Colour{0.12, 0.09, 0.05});
    paint::fillEllipse(cr, x - 5, y - 6, 3, 2, Colour{1, 1, 0.9, 0.8});
}

// The twelve numbers' colours, the same on both wheels: lined up, every number sits on its own
// colour on the other wheel.
Colour numberColour(int k) {
    const double hue = (k - 1) / static_cast<double>(trail::kWheelNumbers);
    const auto channel = [hue](double offset) {
        return 0.3 + 0.2 * std::cos(2 * M_PI * (hue - offset));
    };
    return {channel(0), channel(1.0 / 3), channel(2.0 / 3)};
}

// What the dial asks, carved beside the wheels below the remarks' place: unscrew the plate,
// match the numbers ring to ring, then spin.
void carvedSteps(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double left = 832, width = 176, top = 236, step = 92;
    const char* words[] = {"Unscrew the plate", "Match the rings", "Then spin"};
    for (int i = 0; i < 3; ++i) {
        const double y = top + i * step;
        paint::roundedRect(cr, left, y, width, step - 12, 8);
        paint::setColour(cr, Colour{0.1, 0.1, 0.1, 0.55});
        cairo_fill(cr);
        paint::roundedRect(cr, left, y, width, step - 12, 8);
        cairo_set_line_width(cr, 2);
        paint::setColour(cr, Colour{0.55, 0.5, 0.4, 0.6});
        cairo_stroke(cr);
        const double iconY = y + 28;
        const double cx = left + width / 2;
        if (i == 0) {
            screwHead(cr, cx, iconY, 0.6);
        } else if (i == 1) {
            // Two arcs of the rings with a number on each colour, one over the other.
            for (const int row : {0, 1}) {
                cairo_rectangle(cr, cx - 42, iconY - 16 + row * 17, 84, 15);
                paint::setColour(cr, numberColour(3).scaled(1.3));
                cairo_fill(cr);
            }
            paint::strokeLine(cr, cx, iconY - 22, cx, iconY + 22, 3, paint::kAccent);
        } else {
            paint::roundedRect(cr, cx - 30, iconY - 16, 60, 32, 8);
            paint::setColour(cr, paint::kAccent.scaled(1.3));
            cairo_fill(cr);
        }
        paint::drawCentred(canvas, {.text = words[i], .size = 18, .bold = true}, cx, y + 70,
                           width - 12);
        // Carved words: no remark may be shown across them.
        paint::noteDrawn(cr, paint::Feature::Plaque, left, y, left + width, y + step - 12);
    }
}

// The cover plate over the coupling, between the hole's top and the spin button.
constexpr double kPlateLeft = kCx - 70, kPlateTop = kCy - 100, kPlateWidth = 140,
                 kPlateHeight = 120;

void spinButton(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const rooms::Region& button = trail::kSpinButton;
    const double w = button.right - button.left, h = button.bottom - button.top;
    paint::roundedRect(cr, button.left + 2, button.top + 2, w - 4, h - 4, 14);
    paint::fillVertical(cr, button.top, button.bottom, paint::kAccent.scaled(1.5),
                        paint::kAccent.scaled(0.7));
    paint::roundedRect(cr, button.left + 2, button.top + 2, w - 4, h - 4, 14);
    cairo_set_line_width(cr, 3);
    paint::setColour(cr, Colour{0.1, 0.05, 0.04});
    cairo_stroke(cr);
    paint::drawCentred(canvas, {.text = "SPIN", .size = 26, .bold = true},
                       (button.left + button.right) / 2, button.top + h * 0.64, w - 14);
}

// The pedestal's top: stone, a bronze well where the wheels turn, the spin button in the middle.
void paintDial(Canvas& canvas, bool opened) {
    cairo_t* cr = canvas.cr();
    Rng rng(opened ? 12 : 11);
    cairo_rectangle(cr, 0, 0, kW, kH);
    paint::fillVertical(cr, 0, kH, {0.36, 0.36, 0.34}, {0.2, 0.2, 0.19});
    for (int speck = 0; speck < 900; ++speck) {
        paint::fillEllipse(cr, rng.range(0, kW), rng.range(0, kH), rng.range(2, 9), rng.range(1, 5),
                           Colour{0.1, 0.1, 0.1, rng.range(0.05, 0.2)});
    }
    // Carved marks on the stone left of the wheels; the steps to the right.
    for (const double x : {105.0}) {
        for (int mark = 0; mark < 5; ++mark) {
            paint::strokeLine(cr, x - 40, 120 + mark * 80, x + 40, 120 + mark * 80 + 20, 4,
                              Colour{0.12, 0.12, 0.12, 0.6});
        }
    }
    paint::glow(cr, kCx, kCy, 330, 330, Colour{0, 0, 0, 0.5});
    paint::fillEllipse(cr, kCx, kCy, 300, 300, {0.16, 0.12, 0.08});
    paint::fillEllipse(cr, kCx, kCy, trail::kInnerRingIn, trail::kInnerRingIn, {0.28, 0.22, 0.14});
    if (opened) {
        // The plate lies aside: the coupling shows, a bar that locks the two rings together.
        cairo_rectangle(cr, kPlateLeft + 10, kPlateTop + 10, kPlateWidth - 20, kPlateHeight - 20);
        paint::setColour(cr, Colour{0.08, 0.06, 0.05});
        cairo_fill(cr);
        for (int tooth = 0; tooth < 12; ++tooth) {
            const double a = tooth * M_PI / 6;
            paint::strokeLine(cr, kCx, kCy - 55, kCx + 34 * std::cos(a),
                              kCy - 55 + 34 * std::sin(a), 8, Colour{0.5, 0.42, 0.26});
        }
        paint::fillEllipse(cr, kCx, kCy - 55, 22, 22, Colour{0.6, 0.52, 0.32});
        paint::strokeLine(cr, kCx, kCy - 55, kCx, kCy - 128, 10, Colour{0.6, 0.52, 0.32});
        // The four screws, out, on the stone beside the wheels.
        for (int screw = 0; screw < 4; ++screw) {
            screwHead(cr, 60 + screw * 34, 560 - (screw % 2) * 10, screw * 0.9);
        }
    } else {
        cairo_rectangle(cr, kPlateLeft, kPlateTop, kPlateWidth, kPlateHeight);
        paint::fillVertical(cr, kPlateTop, kPlateTop + kPlateHeight, {0.6, 0.52, 0.32},
                            {0.36, 0.3, 0.18});
        cairo_rectangle(cr, kPlateLeft, kPlateTop, kPlateWidth, kPlateHeight);
        cairo_set_line_width(cr, 3);
        paint::setColour(cr, kInkBrown);
        cairo_stroke(cr);
        for (const Point& at :
             {Point{kPlateLeft + 16, kPlateTop + 16},
              Point{kPlateLeft + kPlateWidth - 16, kPlateTop + 16},
              Point{kPlateLeft + 16, kPlateTop + kPlateHeight - 16},
              Point{kPlateLeft + kPlateWidth - 16, kPlateTop + kPlateHeight - 16}}) {
            screwHead(cr, at.x, at.y, rng.range(0, M_PI));
        }
    }
    spinButton(canvas);
    carvedSteps(canvas);
    paint::finish(canvas, {.brush = 2, .desaturate = 0.3, .vignette = 0.5, .grain = 0.04}, 11);
}

// A number wheel: a ring between two radii with kWheelNumbers numbers, number k (k - 1) steps
// clockwise from the top, a red notch at number 1. Both wheels share the layout, so their numbers
// meet whenever the wheels' rotations agree.
void paintWheel(Canvas& canvas, double inner, double outer, const Colour& metal,
                const Colour& numbers) {
    cairo_t* cr = canvas.cr();
    const double c = trail::kWheelSide / 2;
    cairo_arc(cr, c, c, outer, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c, c, inner, 2 * M_PI, 0);
    cairo_pattern_t* shade = cairo_pattern_create_radial(c, c, inner, c, c, outer);
    cairo_pattern_add_color_stop_rgb(shade, 0, metal.r * 0.6, metal.g * 0.6, metal.b * 0.6);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, metal.r * 1.2, metal.g * 1.2, metal.b * 1.2);
    cairo_pattern_add_color_stop_rgb(shade, 1, metal.r * 0.5, metal.g * 0.5, metal.b * 0.5);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    for (const double r : {inner, outer}) {
        cairo_arc(cr, c, c, r - 1.5, 0, 2 * M_PI);
        cairo_set_line_width(cr, 3);
        paint::setColour(cr, Colour{0.06, 0.04, 0.03});
        cairo_stroke(cr);
    }
    const double middle = (inner + outer) / 2;
    for (int k = 1; k <= trail::kWheelNumbers; ++k) {
        const double step = 2 * M_PI / trail::kWheelNumbers;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, (k - 1) * step);
        // The number's own colour across its step of the ring.
        cairo_arc(cr, 0, 0, outer - 4, -M_PI / 2 - step / 2, -M_PI / 2 + step / 2);
        cairo_arc_negative(cr, 0, 0, inner + 4, -M_PI / 2 + step / 2, -M_PI / 2 - step / 2);
        cairo_close_path(cr);
        paint::setColour(cr, numberColour(k).withAlpha(0.7));
        cairo_fill(cr);
        // The step's edges, half a step either side of the number.
        cairo_save(cr);
        cairo_rotate(cr, step / 2);
        paint::strokeLine(cr, 0, -inner, 0, -outer, 2, Colour{0.06, 0.04, 0.03, 0.8});
        cairo_restore(cr);
        if (k == 1) {
            paint::polygonPath(cr, {{-9, -outer + 2}, {9, -outer + 2}, {0, -outer + 16}});
            paint::setColour(cr, paint::kAccent);
            cairo_fill(cr);
        }
        paint::drawCentred(canvas,
                           {.text = std::to_string(k), .size = 38, .bold = true, .colour = numbers},
                           0, -middle + 14, 60);
        cairo_restore(cr);
    }
}

// The wheel's remarks as the text overlay shows them, as long as the longest, and the ground
// laid under them, drawn for that box and its margin (the overlay fits it to each remark).
constexpr Caption kRemarks =
    captionAt(places::kFadeOn, trail::kRemarkLines, trail::kRemarkCharacters);
constexpr int kRemarkGroundWidth =
    static_cast<int>(kRemarks.right - kRemarks.left + 2 * places::kGroundMargin + 0.5);
constexpr int kRemarkGroundHeight =
    static_cast<int>(kRemarks.bottom - kRemarks.top + 2 * places::kGroundMargin + 0.5);

// Smoked dark glass over the rings: the numbers beneath dim and the words read; its edges, inside
// the margin, melt into whatever turns under it.
void paintRemarkGround(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    Rng rng(29);
    const double inset = places::kGroundMargin / 2;
    paint::roundedRect(cr, inset, inset, canvas.width() - 2 * inset, canvas.height() - 2 * inset,
                       inset);
    cairo_clip(cr);
    paint::setColour(cr, Colour{0.05, 0.045, 0.04, 0.82});
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    paint::dabs(cr, rng, 0, 0, canvas.width(), canvas.height(), 160, 14,
                Colour{0.03, 0.03, 0.03, 0.86}, Colour{0.1, 0.09, 0.075, 0.8});
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    paint::blur(canvas, 2);
}

std::vector<Picture> pieces() {
    std::vector<Picture> all;
    for (int n = 1; n <= trail::kPieces; ++n) {
        for (const bool held : {false, true}) {
            all.push_back({held ? trail::heldPieceImage(n) : trail::pieceImage(n),
                           std::string("map piece ") + std::to_string(n) + (held ? " held" : "") +
                               "; map 1, cell",
                           static_cast<int>(trail::kPieceWidth),
                           static_cast<int>(trail::kPieceHeight),
                           [n, held](Canvas& canvas) { paintPiece(canvas, n, held); }});
        }
    }
    return all;
}

// The jigsaw's numbers, and whether a picture is drawn from them: their recipes carry the
// numbers, so that moving a place draws the board and the pieces again.
std::string jigsawLayout() {
    std::string numbers =
        std::to_string(trail::kPieceWidth) + "x" + std::to_string(trail::kPieceHeight);
    for (const trail::PieceSpot& spot : trail::kPieceSpots)
        numbers += " " + std::to_string(spot.targetX) + "," + std::to_string(spot.targetY);
    return numbers;
}

bool drawnFromTheJigsawLayout(const std::string& path) {
    for (int n = 1; n <= trail::kPieces; ++n) {
        if (path == trail::pieceImage(n) || path == trail::heldPieceImage(n)) return true;
    }
    return path == trail::kMapBackground;
}

}  // namespace

std::vector<Picture> trailPuzzlePictures() {
    std::vector<Picture> all = {
        {trail::kFinishedMap, "finished map 1", 1024, 600, paintFinishedMap},
        {trail::kMapBackground, "map board 2, cells, faint map", 1024, 600, paintBoard},
        {trail::kDial,
         "dial shut 3",
         1024,
         600,
         [](Canvas& c) { paintDial(c, false); },
         {kRemarks}},
        {trail::kOpenedDial,
         "dial opened 3",
         1024,
         600,
         [](Canvas& c) { paintDial(c, true); },
         {kRemarks}},
        {trail::kRemarkGround,
         "remark ground 1, " + std::to_string(kRemarkGroundWidth) + "x" +
             std::to_string(kRemarkGroundHeight),
         kRemarkGroundWidth, kRemarkGroundHeight, paintRemarkGround},
        {trail::kOuterWheel, "outer wheel 3", 600, 600,
         [](Canvas& c) {
             paintWheel(c, trail::kOuterRingIn, trail::kOuterRingOut, {0.55, 0.42, 0.22},
                        paint::kBone);
         }},
        {trail::kInnerWheel, "inner wheel 3", 600, 600,
         [](Canvas& c) {
             paintWheel(c, trail::kInnerRingIn, trail::kInnerRingOut, {0.38, 0.38, 0.4},
                        Colour{0.95, 0.85, 0.6});
         }},
    };
    for (Picture& piece : pieces()) all.push_back(std::move(piece));
    for (Picture& picture : all) {
        if (drawnFromTheJigsawLayout(picture.path)) picture.recipe += "; " + jigsawLayout();
    }
    return all;
}

}  // namespace assetgen
