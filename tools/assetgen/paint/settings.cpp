// Each place is built from a few painted layers (sky, far and near silhouettes, ground) with
// dabs of colour for texture; the brush filter and the mist of the finished picture do the rest.

#include "tools/assetgen/paint/settings.hpp"

#include <cmath>
#include <iterator>

#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

// The rectangle covers the whole canvas, though the gradient is laid from the top to the horizon;
// callers paint their ground over the lower part.
void sky(cairo_t* cr, double horizon, const Colour& top, const Colour& low) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillVertical(cr, 0, horizon, top, low);
}

// A line of tree silhouettes along `base`: pines and bare trunks of varying height.
void treeLine(cairo_t* cr, Rng& rng, double base, double height, double spacing,
              const Colour& colour, bool bare) {
    // Everything below the base is filled with the trees' colour, so the line hides the lower part
    // of whatever was painted behind it. The trees start at base + 2, inside this band, so no gap
    // shows at their feet.
    cairo_rectangle(cr, 0, base, kW, kH - base);
    setColour(cr, colour);
    cairo_fill(cr);
    // The row starts and ends beyond the canvas, so trees are cut by its sides instead of stopping
    // short of them. The step is drawn anew each time: a spacing of 40 gives steps of 24 to 56.
    for (double x = -20; x < kW + 20; x += spacing * rng.range(0.6, 1.4)) {
        const double h = height * rng.range(0.6, 1.3);
        const double w = spacing * rng.range(0.35, 0.6);
        // With bare set the test stops there and takes no number from rng; otherwise about three
        // trees in ten are dead ones. Every draw shifts those after it, so adding or removing one
        // changes the rest of the picture.
        if (bare || rng.unit() < 0.3) {
            // A dead tree: trunk and a few crooked branches.
            strokeLine(cr, x, base + 2, x + rng.range(-4, 4), base - h, w * 0.18, colour);
            // Branches leave the trunk between 40% and 95% of its height, to a side picked at
            // random, and tilt upwards.
            for (int branch = 0; branch < 4; ++branch) {
                const double y = base - h * rng.range(0.4, 0.95);
                const double side = rng.unit() < 0.5 ? -1 : 1;
                strokeLine(cr, x, y, x + side * w * rng.range(0.6, 1.2),
                           y - h * rng.range(0.1, 0.2), w * 0.06, colour);
            }
        } else {
            // The pine is a single outline: up the left side, over the tip and down the right.
            // Each tier goes out to 0.9 of the tapering width and back in to 0.5 a little higher.
            // With w = 20, tier 0 reaches 18 and then 10 from the trunk, tier 3 reaches 9 and then
            // 5.
            cairo_move_to(cr, x - w, base + 2);
            for (int tier = 0; tier < 6; ++tier) {
                const double t = tier / 6.0;
                cairo_line_to(cr, x - w * (1 - t) * 0.9, base - h * t);
                cairo_line_to(cr, x - w * (1 - t) * 0.5, base - h * (t + 0.05));
            }
            cairo_line_to(cr, x, base - h);
            // The way down visits the same tiers in reverse, the inner point before the outer one;
            // in the upward order the outline would cross itself.
            for (int tier = 5; tier >= 0; --tier) {
                const double t = tier / 6.0;
                cairo_line_to(cr, x + w * (1 - t) * 0.5, base - h * (t + 0.05));
                cairo_line_to(cr, x + w * (1 - t) * 0.9, base - h * t);
            }
            cairo_line_to(cr, x + w, base + 2);
            cairo_close_path(cr);
            setColour(cr, colour);
            cairo_fill(cr);
        }
    }
}

void kitchen(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillVertical(cr, 0, kH, {0.2, 0.22, 0.2}, {0.09, 0.09, 0.09});
    // Faded wallpaper stripes and a dado rail.
    for (double x = 0; x < kW; x += 46) {
        // The stripes run down to 420, past the top of the rail at 410, so the rail painted next
        // covers their ends.
        cairo_rectangle(cr, x, 0, 12, 420);
        setColour(cr, Colour{0.4, 0.42, 0.36, 0.06});
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 410, kW, 14);
    setColour(cr, {0.13, 0.11, 0.1});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 424, kW, 180);
    fillVertical(cr, 424, kH, {0.14, 0.12, 0.1}, {0.06, 0.05, 0.05});
    // The window: grey morning light through the panes, bare trees beyond.
    const double wx = 70;
    const double wy = 50;
    const double ww = 250;
    const double wh = 330;
    // The glow goes under the panes, which then cover its middle and leave the halo on the wall
    // around them.
    glow(cr, wx + ww / 2, wy + wh / 2, ww * 1.3, wh * 0.9, Colour{0.7, 0.74, 0.78, 0.25});
    cairo_rectangle(cr, wx, wy, ww, wh);
    fillVertical(cr, wy, wy + wh, {0.78, 0.8, 0.82}, {0.58, 0.6, 0.6});
    // A tree can lean up to 10 to either side, so one near the window's edge would run onto the
    // wall without this clip.
    cairo_save(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_clip(cr);
    for (int tree = 0; tree < 5; ++tree) {
        const double x = wx + rng.range(0, ww);
        strokeLine(cr, x, wy + wh, x + rng.range(-10, 10), wy + rng.range(20, 120), 5,
                   Colour{0.4, 0.42, 0.43, 0.6});
    }
    // The clip has to end before the frame is drawn: its stroke of 12 is centred on the window's
    // edge, and the outer 6 would be cut away.
    cairo_restore(cr);
    const Colour frame{0.12, 0.11, 0.1};
    cairo_set_line_width(cr, 12);
    setColour(cr, frame);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_stroke(cr);
    strokeLine(cr, wx + ww / 2, wy, wx + ww / 2, wy + wh, 7, frame);
    strokeLine(cr, wx, wy + wh * 0.45, wx + ww, wy + wh * 0.45, 7, frame);
    // A dresser with plates on the far wall, and a lamp that is not lit.
    cairo_rectangle(cr, 760, 150, 230, 270);
    setColour(cr, {0.1, 0.08, 0.07});
    cairo_fill(cr);
    // The shelves lie at 230 and 320. A plate's centre is 30 above its shelf and its half height
    // is 26, so it ends just over the board.
    for (int shelf = 0; shelf < 2; ++shelf) {
        strokeLine(cr, 760, 230 + 90 * shelf, 990, 230 + 90 * shelf, 5, {0.16, 0.13, 0.11});
        for (int plate = 0; plate < 4; ++plate) {
            fillEllipse(cr, 790 + 55 * plate, 200 + 90 * shelf, 22, 26, {0.42, 0.42, 0.4});
            fillEllipse(cr, 790 + 55 * plate, 200 + 90 * shelf, 12, 14, {0.34, 0.34, 0.33});
        }
    }
    strokeLine(cr, 560, 0, 560, 40, 2, {0.05, 0.05, 0.05});
    polygonPath(cr, {{520, 70}, {600, 70}, {575, 40}, {545, 40}});
    setColour(cr, {0.08, 0.08, 0.07});
    cairo_fill(cr);
    // These dabs are nearly transparent and come last, to give wall, window and dresser one common
    // texture.
    dabs(cr, rng, 0, 0, kW, 600, 900, 5, Colour{0.3, 0.3, 0.27, 0.05}, Colour{0, 0, 0, 0.08});
}

// Runs from paintInFront, after the people, so the table top covers whatever of them reaches below
// 520.
void kitchenTable(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 520, kW, 80);
    fillVertical(cr, 520, kH, {0.3, 0.24, 0.19}, {0.1, 0.07, 0.05});
    strokeLine(cr, 0, 521, kW, 521, 3, {0.42, 0.36, 0.3});
    dabs(cr, rng, 0, 525, kW, 600, 300, 4, Colour{0.2, 0.15, 0.1, 0.3},
         Colour{0.35, 0.28, 0.2, 0.3});
    // A cup and saucer, left of centre where no one sits.
    fillEllipse(cr, 880, 540, 60, 12, {0.55, 0.55, 0.52});
    cairo_rectangle(cr, 850, 490, 60, 48);
    fillHorizontal(cr, 850, 910, {0.7, 0.7, 0.67}, {0.35, 0.35, 0.34});
    fillEllipse(cr, 880, 490, 30, 7, {0.2, 0.14, 0.1});
    // From -pi/2 to pi/2 the arc is the right half of a circle, so its open side faces the cup,
    // whose wall is at 910.
    cairo_arc(cr, 915, 512, 13, -M_PI / 2, M_PI / 2);
    cairo_set_line_width(cr, 5);
    setColour(cr, {0.45, 0.45, 0.43});
    cairo_stroke(cr);
}

// The forest on either side of the trail: the sky, three lines of trees and the bare ground.
void forest(cairo_t* cr, Rng& rng, double k) {
    // The factor k is a brightness, 1 for full daylight. The three tree lines get lower on the
    // canvas, taller and darker as they come nearer, and they must be painted in that order
    // because each one's solid band covers the foot of the line before.
    sky(cr, 330, Colour{0.3, 0.34, 0.37}.scaled(k), Colour{0.62, 0.64, 0.62}.scaled(k));
    treeLine(cr, rng, 300, 90, 26, Colour{0.42, 0.45, 0.45}.scaled(k), false);
    treeLine(cr, rng, 330, 150, 40, Colour{0.25, 0.28, 0.27}.scaled(k), false);
    treeLine(cr, rng, 360, 260, 90, Colour{0.12, 0.13, 0.12}.scaled(k), true);
    // The ground starts at 355, above the nearest trees' base at 360, so it hides where they meet
    // their band. The rectangle runs past the bottom of the canvas, which cuts it off.
    cairo_rectangle(cr, 0, 355, kW, kH);
    fillVertical(cr, 355, kH, Colour{0.2, 0.21, 0.18}.scaled(k), Colour{0.09, 0.09, 0.08});
}

void forestFloor(cairo_t* cr, Rng& rng) {
    dabs(cr, rng, 0, 360, kW, kH, 1400, 3, Colour{0.1, 0.12, 0.09, 0.5},
         Colour{0.35, 0.36, 0.3, 0.4});
}

// Takes a darkness where forest takes a brightness: 0 leaves the colours as they are, and the
// camp's 0.35 gives k = 0.65, turning a channel of 0.4 into 0.26.
void trailBase(Canvas& canvas, Rng& rng, double darkness) {
    cairo_t* cr = canvas.cr();
    const double k = 1 - darkness;
    forest(cr, rng, k);
    // The path running off into the trees.
    cairo_move_to(cr, 250, kH);
    // The path narrows from 610 wide at the bottom (250 to 860) to 35 at the trees (540 to 575),
    // which is what makes it seem to run away from the viewer.
    cairo_curve_to(cr, 420, 480, 520, 400, 540, 358);
    cairo_line_to(cr, 575, 358);
    cairo_curve_to(cr, 600, 420, 760, 500, 860, kH);
    cairo_close_path(cr);
    fillVertical(cr, 358, kH, Colour{0.4, 0.38, 0.34}.scaled(k),
                 Colour{0.26, 0.24, 0.21}.scaled(k));
    // Strewn after the path so that the litter lies on it too, and before the near trunks so that
    // they stay free of it.
    forestFloor(cr, rng);
    // Two near trunks framing the view.
    for (const double x : {40.0, 975.0}) {
        cairo_rectangle(cr, x - 28, 0, 56, kH);
        fillHorizontal(cr, x - 28, x + 28, {0.05, 0.05, 0.05}, {0.14, 0.14, 0.13});
    }
}

// The forest with no path: the trail's rooms draw their own ways through it.
void woods(Canvas& canvas, Rng& rng) {
    forest(canvas.cr(), rng, 1);
    forestFloor(canvas.cr(), rng);
}

void camp(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    trailBase(canvas, rng, 0.35);
    // A cabin off to the side, one window lit.
    polygonPath(cr, {{700, 360}, {700, 220}, {800, 150}, {900, 220}, {900, 360}});
    setColour(cr, {0.08, 0.07, 0.07});
    cairo_fill(cr);
    // Centred on the window, which spans 775 to 825 and 240 to 290, and painted before it so that
    // the pane stays bright and even.
    glow(cr, 800, 265, 120, 90, Colour{0.9, 0.7, 0.45, 0.35});
    cairo_rectangle(cr, 775, 240, 50, 50);
    setColour(cr, {0.95, 0.8, 0.55});
    cairo_fill(cr);
    strokeLine(cr, 800, 240, 800, 290, 4, {0.1, 0.08, 0.07});
    strokeLine(cr, 775, 265, 825, 265, 4, {0.1, 0.08, 0.07});
    // A lantern on a stump nearby.
    glow(cr, 170, 430, 140, 110, Colour{0.95, 0.75, 0.5, 0.3});
    cairo_rectangle(cr, 130, 450, 80, 70);
    setColour(cr, {0.12, 0.1, 0.08});
    cairo_fill(cr);
    // The lantern ends at 448, just above the stump's top at 450, and the glow is centred near its
    // middle; the three move together.
    cairo_rectangle(cr, 158, 408, 24, 40);
    setColour(cr, {1.0, 0.85, 0.6});
    cairo_fill(cr);
}

void dunes(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    sky(cr, 300, {0.34, 0.35, 0.36}, {0.7, 0.68, 0.62});
    glow(cr, 700, 290, 380, 90, Colour{0.9, 0.85, 0.72, 0.35});
    const Colour sand{0.6, 0.56, 0.48};
    // Ridges are painted from far to near, each over the last, with bases from 300 to 540. The
    // shade k falls from 0.8 to 0.32, so the darkest factor used is 0.32 - 0.2 = 0.12. More ridges
    // need a smaller step: at the seventh, that factor would drop below zero.
    for (int ridge = 0; ridge < 5; ++ridge) {
        const double base = 300 + ridge * 60;
        const double k = 0.8 - ridge * 0.12;
        cairo_move_to(cr, 0, kH);
        cairo_line_to(cr, 0, base + rng.range(-10, 20));
        // The last curve starts at or before the right edge and ends at or beyond it, so the crest
        // spans the whole width before the outline turns down.
        for (double x = 0; x <= kW; x += 128) {
            cairo_curve_to(cr, x + 40, base - rng.range(20, 60), x + 90, base + rng.range(-10, 30),
                           x + 128, base + rng.range(-10, 20));
        }
        cairo_line_to(cr, kW, kH);
        cairo_close_path(cr);
        fillVertical(cr, base - 40, base + 120, sand.scaled(k + 0.15), sand.scaled(k - 0.2));
    }
    dabs(cr, rng, 0, 320, kW, kH, 1200, 2.5, Colour{0.3, 0.28, 0.24, 0.3},
         Colour{0.75, 0.7, 0.6, 0.25});
    // The marked place: a ring of stones, a leaning stake, a rag of the accent colour.
    for (int stone = 0; stone < 11; ++stone) {
        // Eleven equal steps around an ellipse 120 wide and 30 high to each side of its centre;
        // the flattening makes the ring lie on the ground. The stake drawn next stands near that
        // centre.
        const double a = stone * 2 * M_PI / 11;
        fillEllipse(cr, 560 + 120 * std::cos(a), 470 + 30 * std::sin(a), 14, 8, {0.25, 0.24, 0.22});
    }
    strokeLine(cr, 560, 480, 585, 300, 9, {0.16, 0.12, 0.09});
    cairo_move_to(cr, 583, 312);
    cairo_curve_to(cr, 610, 318, 625, 335, 650, 330);
    cairo_curve_to(cr, 630, 345, 610, 342, 581, 336);
    cairo_close_path(cr);
    setColour(cr, kAccent);
    cairo_fill(cr);
    // A dead tree on the ridge, and footprints leading to the ring.
    strokeLine(cr, 190, 360, 170, 190, 10, {0.12, 0.11, 0.1});
    strokeLine(cr, 175, 240, 120, 200, 5, {0.12, 0.11, 0.1});
    strokeLine(cr, 172, 220, 215, 170, 4, {0.12, 0.11, 0.1});
    // The prints lead from (330, 590) to (530, 490) and shrink from 8 by 4 to 5 by 2.5 with
    // distance. Odd steps are moved 14 to the right, which separates the two feet.
    for (int step = 0; step < 9; ++step) {
        const double t = step / 8.0;
        fillEllipse(cr, 330 + t * 200 + (step % 2) * 14, 590 - t * 100, 8 - 3 * t, 4 - 1.5 * t,
                    Colour{0.2, 0.18, 0.15, 0.6});
    }
}

void pitWalls(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillVertical(cr, 0, kH, {0.2, 0.18, 0.15}, {0.05, 0.04, 0.04});
    dabs(cr, rng, 0, 0, kW, kH, 2500, 6, Colour{0.1, 0.08, 0.06, 0.5}, Colour{0.3, 0.26, 0.2, 0.4});
    // Roots hanging out of the earth.
    for (int root = 0; root < 14; ++root) {
        double x = rng.range(0, kW);
        double y = rng.range(-20, 200);
        cairo_move_to(cr, x, y);
        // Sideways a root wanders either way, but each bend goes down by at least 20, so it always
        // hangs.
        for (int bend = 0; bend < 5; ++bend) {
            x += rng.range(-25, 25);
            y += rng.range(20, 60);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, rng.range(2, 6));
        setColour(cr, Colour{0.08, 0.06, 0.05, 0.8});
        cairo_stroke(cr);
    }
    // The light from the hole far above.
    polygonPath(cr, {{430, 0}, {600, 0}, {760, kH}, {280, kH}});
    // The shaft widens from 170 at the hole to 480 at the bottom while its opacity fades from 0.28
    // to 0, so it ends without an edge. Coming last, it lightens the earth and roots it crosses.
    fillVertical(cr, 0, kH, Colour{0.75, 0.75, 0.7, 0.28}, Colour{0.75, 0.75, 0.7, 0.0});
}

// The floor fills the whole canvas with no horizon, as seen from straight above.
void pitFloor(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    setColour(cr, {0.16, 0.14, 0.12});
    cairo_fill(cr);
    dabs(cr, rng, 0, 0, kW, kH, 3000, 7, Colour{0.08, 0.07, 0.06, 0.6},
         Colour{0.3, 0.27, 0.22, 0.5});
    for (int stone = 0; stone < 40; ++stone) {
        const double x = rng.range(0, kW);
        const double y = rng.range(0, kH);
        const double r = rng.range(6, 22);
        // The shadow is the stone's own shape moved by (3, 4) and painted first, so a dark rim
        // shows below and to the right.
        fillEllipse(cr, x + 3, y + 4, r, r * 0.7, Colour{0, 0, 0, 0.4});
        fillEllipse(cr, x, y, r, r * 0.7, Colour{0.3, 0.29, 0.27}.scaled(rng.range(0.7, 1.2)));
    }
    // The pool of light he lies in.
    glow(cr, 520, 300, 460, 260, Colour{0.8, 0.8, 0.75, 0.25});
}

void hallway(Canvas& canvas, Rng& rng) {
    cairo_t* cr = canvas.cr();
    // The far end is a square around (vx, vy) reaching `far` to each side: 442 to 582 across and
    // 220 to 360 down. Walls, floor, courses and joints are all worked out from these three
    // values.
    const double vx = 512;
    const double vy = 290;
    // The ceiling has no shape of its own: it is the part of this flat grey that the walls and
    // floor leave showing.
    cairo_rectangle(cr, 0, 0, kW, kH);
    setColour(cr, {0.1, 0.1, 0.1});
    cairo_fill(cr);
    // Walls, floor and ceiling converging on the dark far end.
    const double far = 70;
    polygonPath(cr, {{0, 0}, {vx - far, vy - far}, {vx - far, vy + far}, {0, kH}});
    fillHorizontal(cr, 0, vx - far, {0.3, 0.29, 0.27}, {0.05, 0.05, 0.05});
    polygonPath(cr, {{kW, 0}, {vx + far, vy - far}, {vx + far, vy + far}, {kW, kH}});
    fillHorizontal(cr, vx + far, kW, {0.05, 0.05, 0.05}, {0.27, 0.26, 0.24});
    polygonPath(cr, {{0, kH}, {vx - far, vy + far}, {vx + far, vy + far}, {kW, kH}});
    fillVertical(cr, vy + far, kH, {0.06, 0.06, 0.05}, {0.24, 0.22, 0.2});
    cairo_rectangle(cr, vx - far, vy - far, 2 * far, 2 * far);
    setColour(cr, {0.02, 0.02, 0.02});
    cairo_fill(cr);
    // Courses of stone: lines running to the far end, and joints across.
    for (int course = 1; course < 9; ++course) {
        // The same fraction t is taken of the wall's height at the canvas edge and at the far end,
        // so the lines converge. For course 3, t is 1/3 and the line runs from kH / 3 to 220 +
        // 46.7 = 266.7.
        const double t = course / 9.0;
        for (const double side : {-1.0, 1.0}) {
            const double x = side < 0 ? 0 : kW;
            strokeLine(cr, x, kH * t, vx + side * far, vy - far + 2 * far * t, 2,
                       Colour{0.05, 0.05, 0.05, 0.6});
        }
    }
    for (int joint = 0; joint < 7; ++joint) {
        // Here t is how far along the wall a joint stands, 0 at the canvas edge and 1 at the far
        // end. Its ends slide along the wall's sloping top and bottom by that same fraction:
        // halfway, x is 221 and the upper end is at 110.
        const double t = std::pow(joint / 7.0, 1.6);
        const double x = (vx - far) * t;
        strokeLine(cr, x, (vy - far) * t, x, kH - (kH - vy - far) * t, 2,
                   Colour{0.05, 0.05, 0.05, 0.5});
        strokeLine(cr, kW - x, (vy - far) * t, kW - x, kH - (kH - vy - far) * t, 2,
                   Colour{0.05, 0.05, 0.05, 0.5});
    }
    dabs(cr, rng, 0, 0, kW, kH, 1500, 5, Colour{0.05, 0.05, 0.05, 0.25},
         Colour{0.35, 0.33, 0.3, 0.2});
    // Sconces, the nearer ones brighter.
    for (const double t : {0.25, 0.6}) {
        for (const double side : {-1.0, 1.0}) {
            // The lamps follow the wall inwards as t grows, and s shrinks them with distance: t =
            // 0.25 gives x = 110.5 and s = 0.95, t = 0.6 gives x = 265.2 and s = 0.6.
            const double x = side < 0 ? (vx - far) * t : kW - (vx - far) * t;
            const double y = 200 + (vy - 200) * t * 0.8;
            const double s = 1.2 - t;
            glow(cr, x, y, 120 * s, 120 * s, Colour{0.95, 0.7, 0.4, 0.4});
            fillEllipse(cr, x, y, 6 * s, 14 * s, {1.0, 0.85, 0.55});
        }
    }
}

// Paints both maze settings. The part behind `sign` comes last and takes nothing from rng, so with
// one seed the two pictures differ just where the way out and the signpost are painted.
void maze(Canvas& canvas, Rng& rng, bool sign) {
    cairo_t* cr = canvas.cr();
    sky(cr, 260, {0.16, 0.18, 0.2}, {0.4, 0.42, 0.42});
    const Colour hedge{0.16, 0.2, 0.16};
    // Hedge walls on either side and a turn at the far end.
    const double vx = 512;
    const double vy = 300;
    // The far hedge spans 150 to vy + 20 = 320, the height at which the side hedges' inner ends
    // and the floor also meet it.
    cairo_rectangle(cr, vx - 150, 150, 300, vy - 150 + 20);
    setColour(cr, hedge.scaled(0.7));
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 0 : kW;
        polygonPath(cr,
                    {{x, -20}, {vx + side * 150, 150}, {vx + side * 150, vy + 20}, {x, kH - 40}});
        // The gradient always runs left to right, so its colours swap with the side; both hedges
        // are then light near the viewer and half as bright at the far end.
        fillHorizontal(cr, side < 0 ? 0 : vx + 150, side < 0 ? vx - 150 : kW,
                       side < 0 ? hedge : hedge.scaled(0.5), side < 0 ? hedge.scaled(0.5) : hedge);
        // The dabs are strewn over an upright rectangle, not the slanting hedge; the floor is
        // painted afterwards and covers those that fall on its ground.
        dabs(cr, rng, side < 0 ? 0 : vx + 150, 0, side < 0 ? vx - 150 : kW, kH - 60, 1600, 5,
             Colour{0.05, 0.07, 0.05, 0.5}, Colour{0.3, 0.36, 0.28, 0.35});
    }
    dabs(cr, rng, vx - 150, 150, vx + 150, vy + 20, 500, 4, Colour{0.05, 0.07, 0.05, 0.5},
         Colour{0.25, 0.3, 0.24, 0.35});
    // A flagstone floor between them.
    polygonPath(
        cr,
        {{0, kH - 40}, {vx - 150, vy + 20}, {vx + 150, vy + 20}, {kW, kH - 40}, {kW, kH}, {0, kH}});
    fillVertical(cr, vy, kH, {0.28, 0.28, 0.27}, {0.14, 0.14, 0.13});
    dabs(cr, rng, 100, vy + 30, kW - 100, kH, 700, 4, Colour{0.1, 0.1, 0.1, 0.4},
         Colour{0.4, 0.4, 0.38, 0.3});
    if (sign) {
        // The last turn: a way out through the far hedge on the right, lit from beyond.
        glow(cr, kMazeWayOut.x, kMazeWayOut.y, 150, 130, Colour{0.9, 0.88, 0.8, 0.35});
        // The opening stands inside the far hedge and reaches down to the floor at 320. Its
        // numbers are separate from kMazeWayOut, which places the glow, so a change to one needs a
        // change to the other.
        cairo_rectangle(cr, 566, 172, 86, 148);
        fillVertical(cr, 172, 320, {0.86, 0.85, 0.8}, {0.55, 0.55, 0.52});
        // The signpost points into it.
        strokeLine(cr, 395, 520, 395, 250, 14, {0.14, 0.11, 0.08});
        polygonPath(cr, {{300, 260}, {480, 250}, {520, 285}, {482, 320}, {302, 322}});
        fillVertical(cr, 250, 322, {0.36, 0.3, 0.22}, {0.2, 0.16, 0.12});
        // A painted arrow, its paint the accent red gone brown.
        polygonPath(
            cr,
            {{325, 286}, {445, 282}, {445, 268}, {488, 286}, {445, 304}, {445, 292}, {325, 296}});
        setColour(cr, kAccent.scaled(0.9));
        cairo_fill(cr);
    }
}

// Takes an Rng it has no use for, because the table's painters must share one signature.
void night(Canvas& canvas, Rng&) {
    cairo_set_source_rgb(canvas.cr(), 0.02, 0.02, 0.025);
    cairo_paint(canvas.cr());
}

using Painter = void (*)(Canvas&, Rng&);

// A row without `inFront` keeps the null default, which paintInFront reads as nothing to paint.
// The table's lambdas fix an extra argument; they capture nothing, which is what lets them turn
// into plain function pointers.
struct SettingRow {
    const char* name;
    Painter behind;
    Painter inFront = nullptr;
};

// One row a setting, in the order of Setting.
constexpr SettingRow kSettings[] = {
    {"black", night},
    {"kitchen", kitchen, kitchenTable},
    {"trail", [](Canvas& canvas, Rng& rng) { trailBase(canvas, rng, 0); }},
    {"camp", camp},
    {"dunes", dunes},
    {"pit walls", pitWalls},
    {"pit floor", pitFloor},
    {"hallway", hallway},
    {"maze", [](Canvas& canvas, Rng& rng) { maze(canvas, rng, false); }},
    {"maze sign", [](Canvas& canvas, Rng& rng) { maze(canvas, rng, true); }},
    {"woods", woods},
};
// Ties the table's length to the enum, with Woods as its last value; the order of the rows is
// still up to whoever edits them.
static_assert(std::size(kSettings) == static_cast<std::size_t>(Setting::Woods) + 1);

// The setting is used as an index unchecked, so it has to be one of the enumerators. The reference
// stays valid, as the table lives as long as the program.
const SettingRow& rowOf(Setting setting) {
    return kSettings[static_cast<std::size_t>(setting)];
}

}  // namespace

// A fresh generator each time makes a seed give the same place again. The layers in front use seed
// + 1 and seed + 2, so a change in how many numbers this one draws leaves them as they were.
void paintBehind(Canvas& canvas, Setting setting, std::uint32_t seed) {
    Rng rng(seed);
    rowOf(setting).behind(canvas, rng);
}

void paintInFront(Canvas& canvas, Setting setting, std::uint32_t seed) {
    Rng rng(seed + 1);
    if (const Painter inFront = rowOf(setting).inFront) {
        inFront(canvas, rng);
    }
}

// Kitchens get a table top and return early; any other setting gets a bank of earth, hedge or
// stone colour. paintScene cuts the people off at the same height, so this layer has to cover that
// cut.
void paintNearEdge(Canvas& canvas, Setting setting, double top, std::uint32_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed + 2);
    if (setting == Setting::Kitchen) {
        // The breakfast table: its lit edge, the dark top, and a cup left of where words go.
        cairo_rectangle(cr, 0, top, kW, kH - top);
        fillVertical(cr, top, kH, {0.24, 0.19, 0.15}, {0.07, 0.05, 0.04});
        strokeLine(cr, 0, top + 1, kW, top + 1, 3, {0.4, 0.34, 0.28});
        dabs(cr, rng, 0, top + 6, kW, kH, 260, 4, Colour{0.16, 0.12, 0.09, 0.25},
             Colour{0.28, 0.22, 0.16, 0.25});
        // Saucer and cup are placed by their distance from `top`, so they move with the edge; the
        // cup ends at top + 60, on the saucer centred at top + 62.
        fillEllipse(cr, 95, top + 62, 58, 11, {0.5, 0.5, 0.47});
        cairo_rectangle(cr, 67, top + 16, 56, 44);
        fillHorizontal(cr, 67, 123, {0.66, 0.66, 0.63}, {0.32, 0.32, 0.31});
        fillEllipse(cr, 95, top + 16, 28, 6, {0.2, 0.14, 0.1});
        return;
    }
    Colour ground{0.12, 0.12, 0.1};
    if (setting == Setting::Maze || setting == Setting::MazeSign) ground = {0.07, 0.1, 0.07};
    if (setting == Setting::PitWalls || setting == Setting::PitFloor) ground = {0.12, 0.1, 0.08};
    if (setting == Setting::Hallway) ground = {0.1, 0.1, 0.1};
    // A low bank with a ragged top, darker towards the viewer.
    cairo_move_to(cr, 0, kH);
    // The ragged points lie up to 12 above `top` and never below it, so the line where the people
    // were clipped stays covered. Running to kW + 24 takes the edge past the right side even when
    // kW is no multiple of 24.
    for (double x = 0; x <= kW + 24; x += 24) {
        cairo_line_to(cr, x, top - rng.range(0, 12));
    }
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    fillVertical(cr, top - 12, kH, ground, ground.scaled(0.35));
    // Blades are rooted 4 below `top`, inside the bank, and their tips stand 8 to 22 above it,
    // breaking up the outline.
    for (double x = rng.range(0, 30); x < kW; x += rng.range(18, 46)) {
        strokeLine(cr, x, top + 4, x + rng.range(-8, 8), top - rng.range(8, 22), 2,
                   ground.scaled(0.8));
    }
}

const char* nameOf(Setting setting) {
    return rowOf(setting).name;
}

}  // namespace assetgen::paint
