/*
 * Paints the key art of three games, three variants each, from gradients, silhouettes and glows.
 * paintGameArt seeds a fresh Rng and picks the painter from kGames, the table that also holds the
 * titles. Each painter covers the whole box first and then works from back to front, so the order
 * of its steps decides what hides what. Positions are mostly fractions of w and h, while some line
 * widths and glows are in plain units and don't grow with the box.
 */
#include "tools/assetgen/paint/showcase.hpp"

#include <cmath>
#include <iterator>

#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

void water(cairo_t* cr, Rng& rng, double horizon, double w, double h, const Colour& colour) {
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    fillVertical(cr, horizon, h, colour, colour.scaled(0.3));
    for (int ripple = 0; ripple < 140; ++ripple) {
        const double y = rng.range(horizon + 3, h);
        const double x = rng.range(0, w);
        // Ripples grow longer and thicker towards the viewer. With h 600 and the horizon at 330,
        // one at y 480 is 36 to 96 long and 1.75 thick.
        const double len = (y - horizon) * rng.range(0.2, 0.6) + 6;
        strokeLine(cr, x, y, x + len, y, 1 + (y - horizon) / h * 3,
                   Colour{0.7, 0.72, 0.74, 0.12 + 0.15 * rng.unit()});
    }
}

// Variant 1 brings the boat 2.2 times nearer, variant 2 adds the house on the far bank, and
// variant 0 has neither.
void ferry(cairo_t* cr, Rng& rng, int variant, double w, double h) {
    const double horizon = h * 0.55;
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, horizon, {0.1, 0.12, 0.15}, {0.36, 0.38, 0.4});
    glow(cr, w * 0.7, h * 0.2, w * 0.08, w * 0.08, Colour{0.9, 0.9, 0.85, 0.9});
    // A wide, faint glow over the small bright one gives it a halo.
    glow(cr, w * 0.7, h * 0.2, w * 0.3, w * 0.25, Colour{0.7, 0.72, 0.75, 0.25});
    // The far bank, with a house when we are nearly across.
    cairo_move_to(cr, 0, horizon);
    // The steps add up in floating point, so the last may land slightly off w; the line down to
    // (w, horizon) closes the outline either way.
    for (double x = 0; x <= w; x += w / 12) {
        cairo_line_to(cr, x, horizon - rng.range(8, 30) * h / 600);
    }
    cairo_line_to(cr, w, horizon);
    cairo_close_path(cr);
    setColour(cr, {0.08, 0.09, 0.1});
    cairo_fill(cr);
    if (variant == 2) {
        // Walls and roof are two subpaths of one fill, which closes the open roof by itself. The
        // roof overhangs the walls by 0.02 of the width on each side.
        cairo_rectangle(cr, w * 0.42, horizon - h * 0.2, w * 0.16, h * 0.2);
        cairo_move_to(cr, w * 0.4, horizon - h * 0.2);
        cairo_line_to(cr, w * 0.5, horizon - h * 0.3);
        cairo_line_to(cr, w * 0.6, horizon - h * 0.2);
        setColour(cr, {0.05, 0.05, 0.06});
        cairo_fill(cr);
        for (const double x : {0.46, 0.53}) {
            cairo_rectangle(cr, w * x, horizon - h * 0.15, w * 0.025, h * 0.04);
            setColour(cr, {0.95, 0.8, 0.55});
            cairo_fill(cr);
        }
    }
    // The water comes after the bank and before the boat, or its ripples would run across the
    // hull.
    water(cr, rng, horizon, w, h, {0.22, 0.25, 0.28});
    // The ferry, and the ferryman with his red lantern.
    const double scale = variant == 1 ? 2.2 : 1.0;
    const double bx = variant == 1 ? w * 0.42 : w * 0.35;
    const double by = horizon + h * (variant == 1 ? 0.3 : 0.15);
    // In a box 1000 wide the hull spans 200 to 500, or 90 to 750 in variant 1.
    const double bw = w * 0.3 * scale;
    polygonPath(cr, {{bx - bw / 2, by},
                     {bx + bw / 2, by},
                     {bx + bw * 0.4, by + h * 0.04 * scale},
                     {bx - bw * 0.4, by + h * 0.04 * scale}});
    setColour(cr, {0.04, 0.035, 0.03});
    cairo_fill(cr);
    const double fx = bx + bw * 0.2;
    const double fh = h * 0.22 * scale;
    // The figure stands on the hull's upper edge and is filled with the hull's colour, which is
    // still set.
    cairo_move_to(cr, fx - fh * 0.16, by);
    cairo_curve_to(cr, fx - fh * 0.14, by - fh * 0.6, fx - fh * 0.08, by - fh, fx, by - fh);
    cairo_curve_to(cr, fx + fh * 0.08, by - fh, fx + fh * 0.14, by - fh * 0.6, fx + fh * 0.16, by);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The pole ends 0.1 of the height below the deck, past the hull's bottom at 0.04, or 0.088 in
    // variant 1, so it shows reaching into the water.
    strokeLine(cr, fx - fh * 0.3, by - fh * 1.1, fx + fh * 0.1, by + h * 0.1, 3 * scale,
               {0.05, 0.04, 0.03});
    const double lx = bx - bw * 0.35;
    const double ly = by - fh * 0.55;
    strokeLine(cr, lx, by, lx, ly, 2 * scale, {0.05, 0.04, 0.03});
    glow(cr, lx, ly, 40 * scale, 40 * scale, kAccent.withAlpha(0.7));
    fillEllipse(cr, lx, ly, 5 * scale, 7 * scale, kAccent.mix({1, 0.6, 0.5}, 0.3));
}

// Variant 1 is the corridor; the others share the window, with a bell in variant 2 and candles in
// variant 0. The candles alone draw on rng, so the seed changes nothing in variants 1 and 2.
void vigil(cairo_t* cr, Rng& rng, int variant, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, {0.1, 0.09, 0.09}, {0.03, 0.03, 0.03});
    if (variant == 1) {
        // Eleven doors down a corridor, one of them ajar and red-lit.
        for (int door = 0; door < 11; ++door) {
            // t runs from 0 to 1, which puts the door centres 0.09 of the width apart, with gaps
            // of 0.03 between doors. Door 7, the eighth, stands at 0.68.
            const double t = door / 10.0;
            const double x = w * (0.05 + 0.9 * t);
            const double dh = h * 0.45;
            cairo_rectangle(cr, x - w * 0.03, h * 0.3, w * 0.06, dh);
            setColour(cr, door == 7 ? Colour{0.05, 0.02, 0.02} : Colour{0.2, 0.17, 0.14});
            cairo_fill(cr);
            if (door == 7) {
                glow(cr, x, h * 0.3 + dh / 2, w * 0.05, dh * 0.5, kAccent.withAlpha(0.8));
            }
        }
        return;
    }
    // A pointed chapel window with moonlight, and candles below it.
    const double cx = w * 0.5;
    cairo_move_to(cr, cx - w * 0.12, h * 0.65);
    cairo_line_to(cr, cx - w * 0.12, h * 0.3);
    // The second control point lies on the apex itself, so each side arrives there at a slant and
    // the two meet in a point instead of a round arch.
    cairo_curve_to(cr, cx - w * 0.12, h * 0.15, cx, h * 0.08, cx, h * 0.08);
    cairo_curve_to(cr, cx, h * 0.08, cx + w * 0.12, h * 0.15, cx + w * 0.12, h * 0.3);
    cairo_line_to(cr, cx + w * 0.12, h * 0.65);
    cairo_close_path(cr);
    fillVertical(cr, h * 0.08, h * 0.65, {0.55, 0.58, 0.62}, {0.25, 0.27, 0.3});
    strokeLine(cr, cx, h * 0.1, cx, h * 0.65, w * 0.01, {0.05, 0.05, 0.05});
    strokeLine(cr, cx - w * 0.12, h * 0.4, cx + w * 0.12, h * 0.4, w * 0.01, {0.05, 0.05, 0.05});
    if (variant == 2) {
        // A bell hanging in the arch instead of candles.
        cairo_move_to(cr, cx - w * 0.07, h * 0.55);
        cairo_curve_to(cr, cx - w * 0.05, h * 0.35, cx - w * 0.03, h * 0.28, cx, h * 0.28);
        cairo_curve_to(cr, cx + w * 0.03, h * 0.28, cx + w * 0.05, h * 0.35, cx + w * 0.07,
                       h * 0.55);
        cairo_close_path(cr);
        setColour(cr, {0.12, 0.1, 0.08});
        cairo_fill(cr);
        return;
    }
    for (int candle = 0; candle < 11; ++candle) {
        const double x = w * (0.12 + 0.76 * candle / 10.0);
        const double ch = h * rng.range(0.08, 0.16);
        const double base = h * 0.9;
        cairo_rectangle(cr, x - w * 0.008, base - ch, w * 0.016, ch);
        setColour(cr, {0.75, 0.72, 0.65});
        cairo_fill(cr);
        glow(cr, x, base - ch - h * 0.02, w * 0.05, w * 0.05, Colour{1, 0.8, 0.5, 0.45});
        // The flame's centre is one half-height above the candle's top, so its foot just touches
        // it. The last of the eleven burns in the accent colour.
        fillEllipse(cr, x, base - ch - h * 0.015, w * 0.005, h * 0.015,
                    candle == 10 ? kAccent : Colour{1, 0.9, 0.65});
    }
}

void tide(cairo_t* cr, Rng& rng, int variant, double w, double h) {
    const double horizon = h * 0.5;
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, horizon, {0.3, 0.33, 0.34}, {0.55, 0.57, 0.56});
    water(cr, rng, horizon, w, h, {0.3, 0.33, 0.33});
    if (variant == 1) {
        // Roofs of the drowned town breaking the water.
        for (int house = 0; house < 6; ++house) {
            const double x = w * (0.1 + 0.15 * house);
            // The remainder sets the roofs at three depths, 0.05, 0.11 and 0.17 of the height
            // below the horizon, so they don't stand in one row.
            const double y = horizon + h * (0.05 + 0.06 * (house % 3));
            polygonPath(
                cr,
                {{x - w * 0.06, y + h * 0.05}, {x, y - h * 0.06}, {x + w * 0.06, y + h * 0.05}});
            setColour(cr, {0.1, 0.11, 0.11});
            cairo_fill(cr);
        }
        return;
    }
    // The cliff and its lighthouse, its beam sweeping the fog.
    cairo_move_to(cr, w, h);
    cairo_line_to(cr, w * 0.55, h);
    cairo_curve_to(cr, w * 0.6, h * 0.6, w * 0.65, h * 0.45, w * 0.75, h * 0.4);
    cairo_line_to(cr, w, h * 0.38);
    cairo_close_path(cr);
    setColour(cr, {0.08, 0.08, 0.08});
    cairo_fill(cr);
    const double lx = w * 0.82;
    // The tower's foot, at 0.4 of the height, lies a little below the cliff's top edge there, so
    // no sky shows between them.
    polygonPath(cr, {{lx - w * 0.03, h * 0.4},
                     {lx - w * 0.018, h * 0.12},
                     {lx + w * 0.018, h * 0.12},
                     {lx + w * 0.03, h * 0.4}});
    setColour(cr, {0.6, 0.6, 0.58});
    cairo_fill(cr);
    // The beam runs off the left edge, but in variant 2 it dips to end at 0.3 of the width, where
    // the pale shape stands. The gradient still spans 0 to lx, so the beam has an alpha of about
    // 0.16 where it stops there.
    polygonPath(cr, {{lx, h * 0.1},
                     {variant == 2 ? w * 0.3 : 0, h * (variant == 2 ? 0.45 : 0.02)},
                     {variant == 2 ? w * 0.3 : 0, h * (variant == 2 ? 0.6 : 0.22)}});
    fillHorizontal(cr, 0, lx, Colour{0.9, 0.9, 0.85, 0.0}, Colour{0.95, 0.95, 0.9, 0.45});
    glow(cr, lx, h * 0.1, w * 0.04, w * 0.04, {1, 0.95, 0.85});
    if (variant == 2) {
        // Something pale standing in the shallows.
        fillEllipse(cr, w * 0.3, h * 0.62, w * 0.012, h * 0.05, {0.7, 0.7, 0.68});
        // Both radii come from w, which keeps the head round whatever the box's proportions.
        fillEllipse(cr, w * 0.3, h * 0.56, w * 0.009, w * 0.009, {0.7, 0.7, 0.68});
    }
}

struct GameRow {
    const char* title;
    void (*paint)(cairo_t* cr, Rng& rng, int variant, double w, double h);
};

// One row a game, in the order of Game.
constexpr GameRow kGames[] = {
    {"Mortlake Ferry", ferry},
    {"The Eleventh Vigil", vigil},
    {"Juniper Undertow", tide},
};
// This ties the number of rows to the last enumerator, so a game added after Tide must be named
// here too. It can't see the order of the rows, which has to be kept by hand.
static_assert(std::size(kGames) == static_cast<std::size_t>(Game::Tide) + 1);

}  // namespace

const char* titleOf(Game game) {
    return kGames[static_cast<std::size_t>(game)].title;
}

// The picture depends on the arguments alone, not on what was painted before. The painters test
// for variants 1 and 2, and any other number paints as 0.
void paintGameArt(cairo_t* cr, Game game, int variant, double w, double h, unsigned seed) {
    Rng rng(seed);
    kGames[static_cast<std::size_t>(game)].paint(cr, rng, variant, w, h);
}

}  // namespace assetgen::paint
