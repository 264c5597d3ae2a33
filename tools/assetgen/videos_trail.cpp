// The trail's last film: William digs at the marked spot in the dunes until the ground opens.

#include <cmath>

#include "tools/assetgen/film/scenery.hpp"
#include "tools/assetgen/film/soundtrack.hpp"
#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/paint/settings.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/synth/effects.hpp"
#include "tools/assetgen/synth/parts.hpp"
#include "tools/assetgen/videos.hpp"

namespace assetgen::videos {

using namespace paint;
using film::drawSpray;
using film::ease;
using film::ramp;

// Sound and picture share one clock: both are laid out from kDig and kGives, so moving either
// constant shifts the strokes, collapse and fall together. Each frame is worked out from t alone,
// with nothing carried over from the frame before.
void diggingFall(Out out) {
    constexpr double kSeconds = 8;
    constexpr double kDig = 1.1;    // one stroke of the shovel
    constexpr double kGives = 4.6;  // the ground gives way
    const film::Backdrop dunes(Setting::Dunes, 41);
    const Colour soil = kAsh.scaled(0.55);

    film::Soundtrack sound(kSeconds);
    synth::Rng rng(8);
    // Strokes sound at 0.45, 1.55, 2.65 and 3.75 s; the next, 4.85, would come after the collapse.
    // Seeds 4, 15, 26 and 37 differ for each stroke.
    for (double at = 0.45; at < kGives; at += kDig) {
        sound.add(synth::footstepGrave(static_cast<std::uint64_t>(at * 10)), at, 0.8, 0.2);
    }
    sound.add(synth::doorBreak(), kGives, 0.8);
    sound.add(synth::drone(), kGives - 0.5, 0.8);
    sound.add(synth::sweptNoise(rng, 2.0, 2000, 200, 1.2, 0.3), kGives + 0.5, 0.6);
    // The thud at 7.2 s lands just as the veil below finishes closing.
    sound.add(synth::thud(rng, 90, 40, 0.2, 0.8), kGives + 2.6, 1.0);

    shoot(
        out, kSeconds, Mist{.density = 0.35, .top = 0.5, .bottom = 1}, 10, 43,
        [&](cairo_t* cr, double t) {
            // When the ground gives, everything shakes and then rushes up out of sight.
            const double fall = ease(t, kGives + 0.4, kGives + 1.6);
            // A sideways tremor of up to 6 units, about eleven swings a second, for the first
            // second only.
            const double shake = t > kGives && t < kGives + 1 ? 6 * std::sin(t * 70) : 0;
            cairo_save(cr);
            cairo_translate(cr, shake, -700 * fall * fall);
            dunes.show(cr);
            const double hole = 30 + 25 * ramp(t, 0, kGives);
            fillEllipse(cr, 560, 520, hole * 2, hole * 0.5, kInk);
            // The stroke runs from 0 to 1 and starts again; its half sine lifts the shovel from 0
            // to 1 and back, with the top at 0.55 s.
            const double stroke = std::fmod(t, kDig) / kDig;
            const double lift = t < kGives ? std::sin(stroke * M_PI) : 0;
            drawFigure(cr, Figure{.who = Who::William,
                                  .mood = Mood::Serious,
                                  .x = 420,
                                  .y = 300 + 12 * lift,
                                  .size = 50,
                                  .tilt = 10 * lift,
                                  .turn = 0.5,
                                  .fullLength = true});
            // The shovel, from his hands into the hole and up with a load.
            const double bx = 500 + 60 * lift, by = 520 - 90 * lift;
            strokeLine(cr, 440, 400, bx, by, 5, Colour{0.3, 0.24, 0.18});
            fillEllipse(cr, bx + 6, by + 8, 14, 9, kAsh.scaled(0.7));
            // Earth leaves the shovel at the top of each stroke, 0.1 s after its sound. The age t
            // - at is negative until then.
            for (double at = 0.55; at < kGives; at += kDig) {
                drawSpray(cr, 540, 470, t - at, 18, 380, soil,
                          static_cast<std::uint32_t>(at * 100));
            }
            if (t > kGives - 0.2) {
                // Cracks run out from the hole.
                const double reach = 260 * ease(t, kGives - 0.2, kGives + 0.5);
                // Seven angles from -0.3 to 3.0 radians, stretched sideways and flattened so the
                // cracks seem to lie on the ground.
                for (int i = 0; i < 7; ++i) {
                    const double a = -0.3 + i * 0.55;
                    strokeLine(cr, 560, 520, 560 + reach * std::cos(a) * 1.6,
                               520 + reach * std::sin(a) * 0.35, 3, kInk);
                }
            }
            // Dropping the shift here keeps the dark and the veil from shaking or rising with the
            // dunes.
            cairo_restore(cr);
            if (fall > 0) {
                // Below: only the dark, and earth falling with him.
                cairo_rectangle(cr, 0, 600 - 700 * fall * fall, 1024, 700);
                fillVertical(cr, 600 - 700 * fall * fall, 600, kInk.mix(kAsh, 0.2), kInk);
                drawSpray(cr, 512, 200, 0.8 * (t - kGives - 0.6), 60, 900, soil, 77);
            }
            film::veil(cr, ease(t, kGives + 2.3, kGives + 2.6));
        },
        sound.mastered(0.4, 0.7));
}

}  // namespace assetgen::videos
