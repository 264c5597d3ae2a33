// The pit's films: the right door and the wrong one, the ladder, the plank both ways, the pool
// and what lives in it.

#include <cmath>

#include "tools/assetgen/film/scenery.hpp"
#include "tools/assetgen/film/soundtrack.hpp"
#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/settings.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/synth/effects.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/parts.hpp"
#include "tools/assetgen/videos.hpp"

namespace assetgen::videos {

using namespace paint;
using film::drawSpray;
using film::ease;
using film::ramp;

namespace {

// Shared by the plank and the door, which each darken or use it as it is.
const Colour kWood{0.28, 0.22, 0.16};
// One mist for all the films here; each passes its own drift and seed to shoot.
const Mist kPitMist{.density = 0.4, .top = 0.35, .bottom = 1};

// A falling body, smaller and turning as it drops away into the dark; `flail` (0..1) throws
// the arms up over the head, waving, and leaves the rush of air in streaks above him.
void drawFalling(cairo_t* cr, double x, double y, double size, double spin, double flail = 1,
                 double t = 0) {
    // Arms and streaks are drawn in the body's own units, with its centre as origin, so one set of
    // numbers fits every size and turn. The restore below must come before drawFigure, which is
    // given the position, size and spin itself and would otherwise apply them twice.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // `spin` is in degrees, as the figure's tilt is, while cairo turns by radians.
    cairo_rotate(cr, spin * M_PI / 180);
    cairo_scale(cr, size, size);
    // With `flail` at zero neither arms nor streaks are added, so ladderFall can use this function
    // for the climb as well.
    if (flail > 0) {
        for (int streak = -2; streak <= 2; ++streak) {
            strokeLine(cr, streak * 0.35, -1.2 - 0.3 * std::abs(streak), streak * 0.35,
                       -1.2 - 2.4 * flail, 0.06, kFog.withAlpha(0.3 * flail));
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (const double side : {-1.0, 1.0}) {
            // Adding `side` puts the two arms out of step, so they do not wave as mirror images.
            const double wave = 0.3 * std::sin(t * 13 + side) * flail;
            // At `flail` 0 the hand would hang at (0.55, 1.4), below the shoulder at y 1.0. At 1
            // it is flung out to (1.0, -1.2), over the head, as y grows downwards.
            const double handX = side * (0.55 + 0.45 * flail + wave);
            const double handY = 1.4 - 2.6 * flail;
            cairo_move_to(cr, side * 0.5, 1.0);
            cairo_curve_to(cr, side * 0.95, 0.6, handX + side * 0.2, handY + 0.6, handX, handY);
            cairo_set_line_width(cr, 0.3);
            setColour(cr, clothOf(Who::William).scaled(1.3));
            cairo_stroke(cr);
            fillEllipse(cr, handX, handY - 0.1, 0.13, 0.17, skinOf(Who::William));
        }
    }
    cairo_restore(cr);
    // Drawn after the arms, so the body covers the ends where they join it.
    drawFigure(cr, Figure{.who = Who::William,
                          .mood = Mood::Surprise,
                          .x = x,
                          .y = y,
                          .size = size,
                          .tilt = spin,
                          .fullLength = true});
}

// The chasm the plank crosses: two cliff faces and nothing between them.
void paintChasm(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 1024, 600);
    fillVertical(cr, 0, 600, kAsh.scaled(0.4), kInk);
    // The same outline is built twice, mirrored by the sign of its offsets. The faces lean back as
    // they rise: at y 330 each is 54 further out than at the bottom, apart from the roughness.
    for (int side = 0; side < 2; ++side) {
        const double edge = side == 0 ? 200 : 824;
        cairo_move_to(cr, side == 0 ? 0 : 1024, 600);
        // 270 divides evenly by 15, so the last point lies exactly at the cliff's top edge.
        for (int y = 600; y >= 330; y -= 15) {
            const double rough = 40 * fbm(y / 60.0, side * 5.0, 3, 51);
            cairo_line_to(
                cr, edge + (side == 0 ? -rough - (600 - y) * 0.2 : rough + (600 - y) * 0.2), y);
        }
        cairo_line_to(cr, side == 0 ? 0 : 1024, 330);
        cairo_close_path(cr);
        setColour(cr, kInk.mix(kAsh, 0.25));
        cairo_fill(cr);
    }
}

// The plank from cliff to cliff; `sag` bends it under his weight at `at` (0..1 across).
void drawPlank(cairo_t* cr, double sag, double at, double broken) {
    const double y = 345;
    if (broken <= 0) {
        cairo_move_to(cr, 170, y);
        // Both control points sit in the same place, so the curve dips only three quarters of
        // `sag`: a sag of 18 in the middle lowers the plank by 13.5.
        cairo_curve_to(cr, 170 + 684 * at, y + sag, 170 + 684 * at, y + sag, 854, y);
        cairo_set_line_width(cr, 12);
        setColour(cr, kWood);
        cairo_stroke(cr);
        // Any `broken` above zero switches to the two halves, so there is no frame with both.
        return;
    }
    // Two halves swinging down from the cliffs.
    for (int side = 0; side < 2; ++side) {
        // Each half is 342 long, half of the 684 span, so they meet in the middle before they
        // swing. The right one has a negative length and reaches back towards the left.
        const double pivot = side == 0 ? 170 : 854;
        // At most 1.4 radians, about 80 degrees. A fully swung left half ends near (228, 682),
        // below the bottom of the picture.
        const double angle = (side == 0 ? 1 : -1) * 1.4 * broken;
        const double length = side == 0 ? 342 : -342;
        strokeLine(cr, pivot, y, pivot + length * std::cos(angle),
                   y + std::abs(length) * std::sin(std::abs(angle)), 12, kWood);
    }
}

// A walk along the plank from the left, with a bob to each step.
Figure walker(double across, double t, Mood mood) {
    // `across` from 0 to 1 carries him from x 190 to 830. walkingPlankB starts its fall from where
    // this puts him at a half, so the numbers there depend on these.
    return Figure{.who = Who::William,
                  .mood = mood,
                  .x = 190 + 640 * across,
                  .y = 262 + 3 * std::abs(std::sin(t * 5)),
                  .size = 22,
                  .turn = 0.6,
                  .fullLength = true};
}

// The wind and steps shared by both plank films. `until` ends the steps on arrival or at the
// break, while the wind lasts the whole film.
film::Soundtrack plankSound(double seconds, double until) {
    film::Soundtrack sound(seconds);
    synth::Rng rng(61);
    sound.add(synth::wind(rng, seconds, 0.6), 0, 0.5);
    // A step every 0.63 s follows walker's bob, whose |sin(5t)| repeats every pi / 5, or about
    // 0.628 s. Changing one means changing the other.
    for (double at = 0.3; at < until; at += 0.63) {
        // The last argument grows with time, moving the sound across with him. All the creaks draw
        // from one Rng, so no two steps get the same draws.
        sound.add(synth::creak(rng, 0.3, 30, 60, 600), at, 0.25, -0.5 + at / seconds);
        sound.add(synth::softClick(), at, 0.6, -0.5 + at / seconds);
    }
    return sound;
}

// The door of the pit's choice, filling the frame: planks, iron bands, a keyhole.
void paintDoor(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    Rng rng(71);
    // Planks 84 wide are set 86 apart, leaving dark gaps of 2. Seven of them end at 812, matching
    // the 600-wide bands and the opening used by williamOpensDoorAB.
    for (int i = 0; i < 7; ++i) {
        cairo_rectangle(cr, 212 + i * 86, 40, 84, 560);
        setColour(cr, kWood.scaled(rng.range(0.7, 1.0)));
        cairo_fill(cr);
    }
    for (double y : {120.0, 470.0}) {
        cairo_rectangle(cr, 212, y, 600, 26);
        setColour(cr, kAsh.scaled(0.35));
        cairo_fill(cr);
    }
    fillEllipse(cr, 740, 320, 10, 14, kInk);
    cairo_rectangle(cr, 735, 320, 10, 26);
    cairo_fill(cr);
}

}  // namespace

void williamHitSpikes(Out out) {
    constexpr double kSeconds = 5, kSpikes = 2.4;
    const film::Backdrop hall(Setting::Hallway, 81);
    film::Soundtrack sound(kSeconds);
    synth::Rng rng(82);
    // Each footstep's number comes from its time, so neighbouring steps differ: 0.2 s gives 8,
    // 0.75 s gives 13, 1.3 s gives 18.
    for (double at = 0.2; at < kSpikes; at += 0.55)
        sound.add(synth::footstepGrave(7 + static_cast<std::uint64_t>(at * 9)), at, 0.6);
    sound.add(synth::sweptNoise(rng, 0.35, 1500, 9000, 2, 0.2), kSpikes, 0.8);
    sound.add(synth::ring({{1800, 0.5, 0.3}, {2950, 0.3, 0.2}, {4100, 0.2, 0.1}}, 1.0),
              kSpikes + 0.05, 0.5);
    // The thud comes 0.15 s after the spikes start, exactly when they reach full height below.
    sound.add(synth::thud(rng, 120, 50, 0.15, 0.6), kSpikes + 0.15, 0.9);
    sound.add(synth::drone(), kSpikes + 0.2, 0.6);

    shoot(
        out, kSeconds, kPitMist, 8, 83,
        [&](cairo_t* cr, double t) {
            hall.show(cr, 1 + 0.12 * ease(t, 0, kSpikes), 512, 330);
            // One ramp drives both the size, from 70 to 120, and the downward shift, so he seems
            // to walk towards us. It stops at 1 when the spikes come.
            const double walk = ramp(t, 0, kSpikes);
            drawFigure(cr, Figure{.who = Who::William,
                                  .mood = t < kSpikes ? Mood::Neutral : Mood::Pain,
                                  .x = 512,
                                  .y = 250 + 4 * std::abs(std::sin(t * 6)) + 40 * walk,
                                  .size = 70 + 50 * walk,
                                  .fullLength = true});
            // The spikes shoot up out of the floor across the whole width.
            const double rise = ease(t, kSpikes, kSpikes + 0.15);
            if (rise > 0) {
                // Spikes 47 apart span x 20 to 1007. Their heights depend on the index and not on
                // chance, so they keep their shape from frame to frame, between 198 and 330 when
                // fully out. All are filled as one path.
                for (int i = 0; i < 22; ++i) {
                    const double x = 20 + i * 47;
                    cairo_move_to(cr, x - 16, 600);
                    cairo_line_to(cr, x, 600 - 330 * rise * (0.8 + 0.2 * std::sin(i * 2.3)));
                    cairo_line_to(cr, x + 16, 600);
                }
                setColour(cr, kAsh.scaled(0.3));
                cairo_fill(cr);
            }
            // The last factor is needed because the fading part is still 1 before the spikes come;
            // without it the whole walk would be red. The flash holds until 2.5 s and is gone at 3
            // s.
            film::veil(cr,
                       0.6 * (1 - ramp(t, kSpikes + 0.1, kSpikes + 0.6)) * (t > kSpikes ? 1 : 0),
                       kAccent);
            // The dark starts at 2.8 s, over the end of the flash, and is complete at 3.3 s. The
            // sound carries the rest of the film.
            film::veil(cr, ease(t, kSpikes + 0.4, kSpikes + 0.9));
        },
        sound.mastered(0.4, 0.6));
}

void ladderFall(Out out) {
    constexpr double kSeconds = 6, kSnaps = 2.8;
    const film::Backdrop walls(Setting::PitWalls, 91);
    film::Soundtrack sound(kSeconds);
    synth::Rng rng(92);
    for (double at = 0.3; at < kSnaps; at += 0.7)
        sound.add(synth::creak(rng, 0.35, 25, 50, 700), at, 0.4);
    sound.add(synth::crunch(rng, 0.2, 80, 2500, 0.8), kSnaps, 0.7);
    sound.add(synth::echoSwoosh(), kSnaps + 0.2, 0.7);
    // The landing is only heard: it comes at 4.8 s, long after he has dropped out of the picture
    // and when the dark has almost closed.
    sound.add(synth::thud(rng, 80, 40, 0.2, 0.8), kSnaps + 2.0, 0.5);

    shoot(
        out, kSeconds, kPitMist, 5, 93,
        [&](cairo_t* cr, double t) {
            walls.show(cr);
            // The blue ladder, down into the dark.
            strokeLine(cr, 470, 0, 490, 600, 8, kBlueLadderPaint);
            strokeLine(cr, 570, 0, 550, 600, 8, kBlueLadderPaint);
            for (int rung = 0; rung < 12; ++rung) {
                // Rung 6 lies at y 320, and that is the height from which the broken halves start
                // below. Move them together.
                if (rung == 6 && t > kSnaps) continue;
                const double y = 20 + rung * 50;
                strokeLine(cr, 472 + y / 30, y + 3, 568 - y / 30, y + 3, 6, Colour{0, 0, 0, 0.5});
                strokeLine(cr, 472 + y / 30, y, 568 - y / 30, y, 6, kBlueLadderPaint.scaled(1.2));
            }
            // Time is split at the snap: `climb` stops at 1 there, and `dropped` stays zero until
            // then. That lets one formula for y serve both the climb and the fall without a jump.
            const double climb = std::min(t, kSnaps) / kSnaps;
            const double dropped = std::max(0.0, t - kSnaps);
            // He climbs down from 120 to 270, then falls with an acceleration of 700 pixels a
            // second squared. One second after the snap y is 620, past the bottom edge.
            const double y = 120 + 150 * climb + 0.5 * 700 * dropped * dropped;
            // While `dropped` is zero he has no spin and no flail, so he appears as an ordinary
            // upright figure on the ladder.
            drawFalling(cr, 520 + 30 * dropped, y, 40 * (1 - 0.4 * ramp(dropped, 0, 1.5)),
                        dropped * 200, ramp(dropped, 0, 0.3), t);
            if (dropped > 0) {
                // The two halves of the rung fall after him.
                for (int half = 0; half < 2; ++half) {
                    // The halves drift 40 a second to either side, while their 350 * dropped
                    // squared is the same fall as his, so they keep pace with him.
                    const double x = 505 + 30 * half + (half ? 40 : -40) * dropped;
                    strokeLine(cr, x, 320 + 350 * dropped * dropped, x + 40 * std::cos(dropped * 5),
                               320 + 350 * dropped * dropped + 40 * std::sin(dropped * 5), 6,
                               kBlueLadderPaint.scaled(1.2));
                }
            }
            film::veil(cr, ease(t, kSnaps + 1.3, kSnaps + 2.2));
        },
        sound.mastered(0.6, 0.9));
}

void walkingPlankA(Out out) {
    constexpr double kSeconds = 7, kAcross = 6;
    const film::Backdrop chasm(paintChasm, 101);
    // The steps end when he reaches the far side, and the zing follows 0.1 s later.
    film::Soundtrack sound = plankSound(kSeconds, kAcross);
    sound.add(synth::zing(), kAcross + 0.1, 0.3);

    shoot(
        out, kSeconds, kPitMist, 12, 103,
        [&](cairo_t* cr, double t) {
            chasm.show(cr);
            const double across = ease(t, 0.2, kAcross);
            // The sag is zero at both cliffs and greatest, at 18, when he is in the middle.
            drawPlank(cr, 18 * std::sin(M_PI * across), across, 0);
            drawFigure(cr, walker(across, t, Mood::Serious));
            film::veil(cr, 1 - ramp(t, 0, 0.6));
        },
        sound.mastered(0.3, 0.7));
}

void walkingPlankB(Out out) {
    constexpr double kSeconds = 6, kBreaks = 3.2;
    // The same painting and number as in walkingPlankA, so both films show the same chasm.
    const film::Backdrop chasm(paintChasm, 101);
    film::Soundtrack sound = plankSound(kSeconds, kBreaks);
    synth::Rng rng(111);
    sound.add(synth::doorBreak(), kBreaks, 0.8);
    sound.add(synth::sweptNoise(rng, 1.6, 1800, 200, 1.3, 0.3), kBreaks + 0.3, 0.6);

    shoot(
        out, kSeconds, kPitMist, 12, 113,
        [&](cairo_t* cr, double t) {
            chasm.show(cr);
            // Eased over the time to the break and halved, so he is exactly in the middle when the
            // plank goes.
            const double across = 0.5 * ease(t, 0.2, kBreaks);
            const double broken = ease(t, kBreaks, kBreaks + 0.5);
            // In the last 0.6 s the plank gives another 10, so the sag reaches 28 just before it
            // breaks.
            drawPlank(cr, 18 * std::sin(M_PI * across) + 10 * ramp(t, kBreaks - 0.6, kBreaks),
                      across, broken);
            if (t < kBreaks) {
                drawFigure(cr, walker(across, t, Mood::Serious));
            } else {
                const double d = t - kBreaks;
                // The fall begins at 510, 262 with size 22, which is where walker leaves him at a
                // half: 190 + 640 / 2 = 510. Different numbers would make him jump at the break.
                drawFalling(cr, 510, 262 + 0.5 * 800 * d * d, 22 * (1 - 0.5 * ramp(d, 0, 1.5)),
                            150 * d, ramp(d, 0, 0.3), t);
            }
            film::veil(cr, 1 - ramp(t, 0, 0.6));
            // The dark closes from 4.6 to 5.4 s, by which time he has long fallen out of sight.
            film::veil(cr, ease(t, kBreaks + 1.4, kBreaks + 2.2));
        },
        sound.mastered(0.4, 0.8));
}

void intoPool(Out out) {
    constexpr double kSeconds = 6, kHits = 1.6;
    const film::Backdrop floor(Setting::PitFloor, 121);
    film::Soundtrack sound(kSeconds);
    synth::Rng rng(122);
    // The rush starts at 0.5 s and swells until 0.85 of its 1.2 s, so it peaks at about 1.52 s,
    // just before he hits the water.
    sound.add(synth::sweptNoise(rng, 1.2, 300, 2500, 1.1, 0.85), kHits - 1.1, 0.5);
    sound.add(synth::waterSplash(), kHits, 1.0);
    sound.add(synth::droplets(rng, 3, 40, 300, 900), kHits + 0.4, 0.4);
    sound.add(synth::drone(), kHits + 0.5, 0.5);
    const Colour water = kInk.mix(kFog, 0.15);

    shoot(
        out, kSeconds, kPitMist, 6, 123,
        [&](cairo_t* cr, double t) {
            floor.show(cr);
            fillEllipse(cr, 512, 420, 330, 110, water);
            // Rings spread over the surface once he is under.
            for (int ring = 0; ring < 4; ++ring) {
                // Each ring starts 0.25 s after the one before. Its opacity reaches zero at an age
                // of 3.5 s, the same age at which it is skipped, so it vanishes without a jump.
                const double age = t - kHits - 0.25 * ring;
                if (age <= 0 || age > 3.5) continue;
                ellipsePath(cr, 512, 420, 40 + 90 * age, 12 + 27 * age);
                setColour(cr, kFog.withAlpha(0.5 * (1 - age / 3.5)));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            // He is drawn only up to the hit; from then on the spray and the rings take his place.
            if (t < kHits) {
                // The square of this share of the fall speeds him up: y goes from -160, above the
                // picture, through -30 halfway to 360 at the water.
                const double u = t / kHits;
                // Feet first, arms thrown up, turning a little as he drops.
                drawFalling(cr, 512 - 30 * u, -160 + 520 * u * u, 60 - 20 * u, -25 + 40 * u, 1, t);
            }
            drawSpray(cr, 512, 420, t - kHits, 50, 520, kFog.withAlpha(0.8), 124);
            film::veil(cr, ease(t, kSeconds - 1.5, kSeconds - 0.2));
        },
        sound.mastered(0.5, 0.8));
}

void snakeAttack(Out out) {
    constexpr double kSeconds = 5, kStrikes = 3.0;
    const film::Backdrop pool(
        [](Canvas& c) {
            cairo_rectangle(c.cr(), 0, 0, 1024, 600);
            fillVertical(c.cr(), 0, 600, kInk.mix(kAsh, 0.2), kInk);
            fillEllipse(c.cr(), 512, 470, 560, 140, kInk.mix(kFog, 0.12));
        },
        131);
    film::Soundtrack sound(kSeconds);
    synth::Rng rng(132);
    sound.add(synth::droplets(rng, 3, 25, 250, 700), 0, 0.4);
    // The hiss starts at 1.5 s and peaks at 0.8 of its 1.6 s, about 2.78 s, shortly before the
    // strike.
    sound.add(synth::sweptNoise(rng, 1.6, 5000, 8000, 0.8, 0.8), kStrikes - 1.5, 0.45);
    sound.add(synth::zingySwish(), kStrikes - 0.1, 0.7);
    sound.add(synth::thud(rng, 140, 50, 0.15, 0.6), kStrikes + 0.15, 1.0);
    sound.add(synth::drone(), 0, 0.6);

    shoot(
        out, kSeconds, kPitMist, 5, 133,
        [&](cairo_t* cr, double t) {
            // The lunge takes a quarter of a second, and this one value drives the zoom, the
            // neck's width, the head's size and the mouth.
            const double strike = ease(t, kStrikes, kStrikes + 0.25);
            pool.show(cr, 1 + 0.3 * strike);
            // The body rises out of the water in a slow S, then the head lunges at us.
            const double rise = ease(t, 0.3, 2.6);
            // The sway dies away with the strike, so the head ends in the centre wherever it was
            // when it lunged.
            const double headX = 512 + 40 * std::sin(t * 1.7) * (1 - strike);
            // The head climbs from 470 to 170, then comes down to 290 as it strikes, nearer the
            // middle of the picture.
            const double headY = 470 - 300 * rise + 120 * strike;
            // Squared, so the head swells late: 2.25 times its size halfway through the strike and
            // 6 times at the end.
            const double scale = 1 + 5 * strike * strike;
            cairo_move_to(cr, 512, 480);
            // The foot of the neck stays fixed in the water. One control point to the left and one
            // to the right of it give the S, and the end follows the head.
            cairo_curve_to(cr, 380, 480 - 120 * rise, 640, headY + 150, headX, headY);
            cairo_set_line_width(cr, 34 * (1 + strike));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColour(cr, kAsh.scaled(0.35));
            cairo_stroke(cr);
            if (rise > 0) {
                fillEllipse(cr, headX, headY, 40 * scale, 26 * scale, kAsh.scaled(0.4));
                // The offsets grow with the head as well as the eyes themselves, so they keep
                // their place on it.
                for (int eye : {-1, 1}) {
                    fillEllipse(cr, headX + eye * 16 * scale, headY - 8 * scale, 5 * scale,
                                4 * scale, kAccent);
                }
                // The mouth waits until the lunge is under way, then opens with it. It comes after
                // the head, or it would be painted over.
                if (strike > 0.3) {
                    fillEllipse(cr, headX, headY + 10 * scale, 24 * scale, 14 * scale * strike,
                                kInk);
                }
            }
            // The cut to dark is quick, from 3.2 to 3.35 s, right after the thud at 3.15 s.
            film::veil(cr, ease(t, kStrikes + 0.2, kStrikes + 0.35));
        },
        sound.mastered(0.4, 0.7));
}

void williamOpensDoorAB(Out out) {
    constexpr double kSeconds = 6, kOpens = 1.8;
    const film::Backdrop hall(Setting::Hallway, 141);
    const film::Backdrop door(paintDoor, 0);
    film::Soundtrack sound(kSeconds);
    synth::Rng rng(142);
    sound.add(synth::caseOpen(), 0.6, 0.7);
    // The creak lasts 2.4 s, close to the 2.6 s the door takes to swing, and starts with it.
    sound.add(synth::creak(rng, 2.4, 12, 30, 450), kOpens, 0.6);
    sound.add(synth::sweptNoise(rng, 2.0, 200, 900, 0.9, 0.5), kOpens + 0.3, 0.3);
    for (double pitch : {57.0, 64.0, 69.0})
        sound.add(synth::pad(pitch, 2.5, 0.4, 0.3), kOpens + 1, 0.3);

    shoot(
        out, kSeconds, kPitMist, 6, 143,
        [&](cairo_t* cr, double t) {
            hall.show(cr);
            // The door swings away on its left hinge: narrower and darker as it turns.
            const double open = ease(t, kOpens, kOpens + 2.6);
            // At 1 the door is edge on and its width factor is practically zero. Cairo cannot draw
            // with a scale of zero, so the door is left out from there on.
            if (open < 1) {
                cairo_save(cr);
                // Moving the hinge to the origin, scaling and moving back keeps x 212 in place.
                // Half open the factor is about 0.71, so the right edge stands near 636 instead of
                // 812.
                cairo_translate(cr, 212, 0);
                cairo_scale(cr, std::cos(open * M_PI / 2), 1);
                cairo_translate(cr, -212, 0);
                cairo_rectangle(cr, 212, 40, 600, 560);
                // The clip keeps both the door's picture and its darkening veil inside the
                // narrowed door, so the hall beside it stays bright. The restore lifts it again.
                cairo_clip(cr);
                door.show(cr);
                film::veil(cr, 0.6 * open);
                cairo_restore(cr);
            }
            // The wall round the doorway, gone as we step through.
            cairo_rectangle(cr, 0, 0, 1024, 600);
            // Lies inside the full-frame rectangle of the same path; under the even-odd rule it
            // becomes a hole, so only the wall round the doorway is filled.
            cairo_rectangle(cr, 212, 40, 600, 560);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            // The wall starts to fade at 4 s, shortly before the door is fully open at 4.4 s, and
            // is gone at 5.7 s.
            setColour(cr, kInk.withAlpha(1 - ease(t, kOpens + 2.2, kSeconds - 0.3)));
            cairo_fill(cr);
            // The fill rule stays set on the context, so it is put back to cairo's default for
            // whatever is drawn next.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        },
        sound.mastered(0.5, 0.7));
}

}  // namespace assetgen::videos
