// The morning's two films: the house at dawn, and William's heart giving out in his study.

#include <cmath>

#include "tools/assetgen/film/scenery.hpp"
#include "tools/assetgen/film/soundtrack.hpp"
#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/settings.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/synth/effects.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/videos.hpp"

namespace assetgen::videos {

using namespace paint;
using film::ease;
using film::ramp;

namespace {

// The house on its hill against a pale dawn sky; its windows are drawn per frame, as they light.
void paintDawn(Canvas& canvas) {
    // Painted from back to front: sky, far ridge, near ridge, house, then the dark clumps along
    // the ground. Later shapes cover earlier ones, so the order matters.
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 1024, 600);
    fillVertical(cr, 0, 420, kInk.mix(kAsh, 0.35), kFog.mix(kBone, 0.4));
    // The fixed seed places the clumps below in the same spots on every run.
    Rng rng(5);
    // The first ridge is the far one: higher, paler and with swings of up to twice the size. The
    // second has its base 60 lower and is darker, which gives the depth.
    for (int ridge = 0; ridge < 2; ++ridge) {
        const double base = 380 + 60 * ridge;
        cairo_move_to(cr, 0, 600);
        // 1024 is a multiple of 16, so the outline ends exactly at the right edge before it turns
        // down to the corner.
        for (int x = 0; x <= 1024; x += 16) {
            cairo_line_to(cr, x,
                          base - 40 * fbm(x / 300.0, ridge * 3.0, 3, 11 + ridge) * (2 - ridge));
        }
        cairo_line_to(cr, 1024, 600);
        setColour(cr, kInk.mix(kAsh, 0.3 - 0.15 * ridge));
        cairo_fill(cr);
    }
    // The house: a main block, two wings, roofs and chimneys.
    setColour(cr, kInk);
    cairo_rectangle(cr, 380, 300, 270, 130);
    cairo_rectangle(cr, 300, 340, 90, 90);
    cairo_rectangle(cr, 640, 340, 90, 90);
    cairo_fill(cr);
    // Each roof overhangs its block, the main one by 10 on either side and the wings' by 8. The
    // triangles join the chimneys in one path, filled together below.
    for (auto [left, right, eaves, peak] :
         {std::tuple{370.0, 660.0, 300.0, 240.0}, std::tuple{292.0, 398.0, 340.0, 305.0},
          std::tuple{632.0, 738.0, 340.0, 305.0}}) {
        polygonPath(cr, {{left, eaves}, {(left + right) / 2, peak}, {right, eaves}});
    }
    cairo_rectangle(cr, 420, 225, 18, 50);
    cairo_rectangle(cr, 595, 230, 18, 45);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(0, 1024);
        // Clumps that would stand in front of the house are dropped, so fewer than nine may
        // appear.
        if (x > 270 && x < 760) continue;
        fillEllipse(cr, x, rng.range(420, 440), rng.range(30, 60), rng.range(50, 90), kInk);
    }
}

// The left and top of each window, in the order they light up. morningShot loops over exactly nine
// entries, so its count must change with this table.
constexpr double kWindows[][2] = {{410, 325}, {470, 325}, {530, 325}, {590, 325}, {410, 375},
                                  {590, 375}, {325, 370}, {690, 370}, {500, 375}};

// The desk in the study, in front of where he stands: painted with the room, and again over him
// as he falls behind it.
void drawDesk(cairo_t* cr) {
    // The front reaches down to 600, the bottom of the picture, so nothing of a figure behind it
    // shows below the desk.
    cairo_rectangle(cr, 250, 430, 560, 170);
    fillVertical(cr, 430, 600, Colour{0.2, 0.14, 0.1}, kInk);
    strokeLine(cr, 240, 432, 820, 432, 10, Colour{0.26, 0.19, 0.13});
}

// The study: panelled wall, shelves of books, a tall window, the desk; the clock is drawn per
// frame, its hands moving until they stop.
void paintStudy(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 1024, 600);
    fillVertical(cr, 0, 600, kInk.mix(kAsh, 0.22), kInk);
    Rng rng(9);
    // The boards lie at 170, 265, 360 and 455. Books are placed by their height above the board,
    // so they all stand on it whatever their size.
    for (int shelf = 0; shelf < 4; ++shelf) {
        const double y = 90 + shelf * 95;
        strokeLine(cr, 40, y + 80, 330, y + 80, 6, kInk);
        // The loop has no step of its own: x moves on by each book's random width plus a gap of 2.
        for (double x = 46; x < 325;) {
            const double w = rng.range(10, 22), h = rng.range(55, 78);
            cairo_rectangle(cr, x, y + 80 - h, w, h);
            // About one book in eight is mixed half with the accent colour; the rest stay shades
            // of grey.
            setColour(cr,
                      kAsh.scaled(rng.range(0.25, 0.55)).mix(kAccent, rng.unit() < 0.12 ? 0.5 : 0));
            cairo_fill(cr);
            x += w + 2;
        }
    }
    cairo_rectangle(cr, 720, 70, 200, 300);
    fillVertical(cr, 70, 370, kFog.scaled(0.8), kAsh.scaled(0.6));
    // The bars cross at the middle of the window, 820 across and 220 down, and must move with its
    // rectangle.
    strokeLine(cr, 820, 70, 820, 370, 8, kInk);
    strokeLine(cr, 720, 220, 920, 220, 8, kInk);
    drawDesk(cr);
}

// `minutes` counts from nine o'clock, and `seconds` sets only the thin hand.
void drawClock(cairo_t* cr, double minutes, double seconds) {
    const double cx = 560, cy = 110;
    fillEllipse(cr, cx, cy, 52, 52, Colour{0.22, 0.17, 0.11});
    fillEllipse(cr, cx, cy, 44, 44, kBone.scaled(0.8));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        strokeLine(cr, cx + 36 * std::sin(a), cy - 36 * std::cos(a), cx + 41 * std::sin(a),
                   cy - 41 * std::cos(a), 2, kInk);
    }
    // Angles run clockwise from the top, which is why x takes the sine and y subtracts the cosine.
    // At 40 minutes the hour hand stands at 290 degrees, two thirds of the way from nine to ten,
    // and the minute hand at 240.
    const double hour = (9 + minutes / 60) * M_PI / 6, minute = minutes * M_PI / 30;
    const double second = seconds * M_PI / 30;
    strokeLine(cr, cx, cy, cx + 22 * std::sin(hour), cy - 22 * std::cos(hour), 4, kInk);
    strokeLine(cr, cx, cy, cx + 34 * std::sin(minute), cy - 34 * std::cos(minute), 3, kInk);
    strokeLine(cr, cx, cy, cx + 38 * std::sin(second), cy - 38 * std::cos(second), 1.5, kAccent);
}

}  // namespace

void williamDies(Out out) {
    constexpr double kSeconds = 8;
    constexpr double kStops = 4.6;  // the clock and the heart, together
    const film::Backdrop study(paintStudy, 23);
    // The desk alone, on its own layer. The study already contains one, but William is drawn over
    // that, so this second desk is what hides him as he falls.
    const film::Backdrop desk([](Canvas& c) { drawDesk(c.cr()); }, 0);

    film::Soundtrack sound(kSeconds);
    for (double at = 0; at < kStops; at += 1) sound.add(synth::softClick(), at, 0.5, 0.3);
    // The heart races, stumbles and stops.
    double at = 0.8;
    // Each gap is 0.86 of the one before, so the beats crowd together: 0.8, 1.6, 2.29, 2.88 and so
    // on, the last at about 4.2 s. The bound keeps a beat from starting in the last 0.2 s before
    // the stop.
    for (double gap = 0.8; at < kStops - 0.2; gap *= 0.86) {
        sound.add(synth::heartbeat(0.9), at, 0.9);
        at += gap;
    }
    // The blow falls at 4.9 s, the moment `fold` below is complete, so the two offsets of 0.3
    // belong together.
    sound.add(synth::doorHit(1), kStops + 0.3, 0.5);
    sound.add(synth::drone(), kStops - 1, 0.5);

    shoot(
        out, kSeconds, Mist{.density = 0.2, .top = 0.6, .bottom = 1}, 6, 33,
        [&](cairo_t* cr, double t) {
            study.show(cr, 1 + 0.04 * ramp(t, 0, kSeconds), 512, 250);
            // Rounding down makes the second hand jump once a second; the cap holds it at its last
            // whole second once the clock has stopped.
            const double tick = std::floor(std::min(t, kStops));
            drawClock(cr, 40 + (t < kStops ? tick / 60 : 1), 40 + tick);
            // He stiffens, clutches, folds and goes down behind the desk.
            const double fold = ease(t, 2.2, kStops + 0.3);
            // The square makes him sink slowly and then drop: halfway through the fold y is 342.5,
            // at the end 590, well below the desk's top edge at 432. The pained face comes at 1.4
            // s, together with the first tilt and the lowered gaze.
            Figure william{.who = Who::William,
                           .mood = t < 1.4 ? Mood::Neutral : Mood::Pain,
                           .x = 520 - 40 * fold,
                           .y = 260 + 330 * fold * fold,
                           .size = 150,
                           .tilt = -8 * ease(t, 1.4, 2.4) - 30 * fold,
                           .gazeY = 0.6 * ease(t, 1.4, 2.4)};
            drawFigure(cr, william);
            // The zoom and centre must be the same as the study's above, or this desk would slide
            // off the one painted in the room.
            desk.show(cr, 1 + 0.04 * ramp(t, 0, kSeconds), 512, 250);
            // Each heartbeat reddens the edges; then the dark closes in.
            const double pulse = t < kStops ? std::pow(std::sin(M_PI * t * (1 + t / 3)), 8) : 0;
            film::veil(cr, 0.25 * pulse * ramp(t, 0.8, 2), kAccent);
            // Drawn last, so the dark covers the red edges too. It closes between 5.1 and 7.7 s.
            film::veil(cr, ease(t, kStops + 0.5, kSeconds - 0.3));
        },
        sound.mastered(0.3, 0.5));
}

// Two scenes share one film. The dawn is drawn in every frame, and from 4.4 s the kitchen is faded
// in over it, covering it fully from 5.4 s.
void morningShot(Out out) {
    constexpr double kSeconds = 8;
    const film::Backdrop dawn(paintDawn, 21);
    const film::Backdrop kitchen(Setting::Kitchen, 22);
    // What stands in front of William in the kitchen, kept apart so that he can be drawn between
    // the two layers. It takes the same setting and number as the kitchen backdrop.
    const film::Backdrop table([](Canvas& c) { paintInFront(c, Setting::Kitchen, 22); }, 0);
    Figure william{
        .who = Who::William, .mood = Mood::Neutral, .x = 560, .y = 250, .size = 170, .turn = -0.2};

    film::Soundtrack sound(kSeconds);
    for (double pitch : {57.0, 64.0, 69.0, 73.0}) {
        sound.add(synth::pad(pitch, 4.5, 0.5, 0.25), 0.2, 0.35);
    }
    // Six calls from 0.6 to 4.6 s, each with its own number and on alternating sides. They end
    // before the clock's ticking starts at 5 s.
    for (int i = 0; i < 6; ++i)
        sound.add(synth::birdCall(0.7, 40 + i), 0.6 + 0.8 * i, 0.5, i % 2 ? 0.6 : -0.6);
    for (double at = 5.0; at < kSeconds; at += 1.0) sound.add(synth::softClick(), at, 0.25, 0.3);
    sound.add(synth::musicBox(69, 0.6), 5.0, 0.4);
    sound.add(synth::musicBox(76, 0.5), 5.9, 0.3);

    shoot(
        out, kSeconds, Mist{.density = 0.45, .top = 0.45, .bottom = 0.9}, 14, 31,
        [&](cairo_t* cr, double t) {
            dawn.show(cr, 1 + 0.05 * t / kSeconds, 512, 330);
            // The sun comes up behind the house and the sky warms a little.
            glow(cr, 760, 330 - 110 * ease(t, 0, 5), 120, 120, kBone.withAlpha(0.55));
            // The disc and its glow share one path, climbing from 330 to 220 in the first five
            // seconds; change both together.
            fillEllipse(cr, 760, 330 - 110 * ease(t, 0, 5), 22, 22, kBone.mix(kAccent, 0.25));
            for (int i = 0; i < 9; ++i) {
                // Each window starts 0.35 s after the one before and takes half a second. The last
                // is fully lit at 4.1 s, just before the cut indoors.
                const double lit = ramp(t, 0.8 + 0.35 * i, 1.3 + 0.35 * i);
                cairo_rectangle(cr, kWindows[i][0], kWindows[i][1], 16, 24);
                setColour(cr, Colour{0.85, 0.72, 0.45, 0.15 + 0.75 * lit});
                cairo_fill(cr);
            }
            // The opening fade belongs to the dawn alone, so it comes before the kitchen is laid
            // on top.
            film::veil(cr, 1 - ramp(t, 0, 1.2));
            // Then inside, to the breakfast table.
            const double inside = ease(t, 4.4, 5.4);
            if (inside > 0) {
                // Room, man and table are faded as one picture. Faded separately, he would show
                // through the table during the change.
                cairo_push_group(cr);
                kitchen.show(cr, 1.04 - 0.03 * ramp(t, 4.4, kSeconds));
                drawFigure(cr, william);
                table.show(cr);
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, inside);
            }
        },
        sound.mastered(0.35, 0.6));
}

}  // namespace assetgen::videos
