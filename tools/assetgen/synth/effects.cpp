/*
 * Builds each effect as a mono buffer by mixing short layers, such as thuds, clicks, creaks and
 * swept noise, at chosen times into silence. Most then pass through a room and finished, which
 * fades the edges and brings the peak to a common level. That last scaling means a layer's gain
 * matters only relative to the others in the same effect. Random sources, oscillators and filters
 * are local to each call, so no effect depends on which were made before it.
 */
#include "tools/assetgen/synth/effects.hpp"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/synth/parts.hpp"

namespace assetgen::synth {

namespace {

// Every effect ends a little below full scale, so mixes of two never clip hard.
constexpr double kPeak = 0.89;

// The fade comes before the scaling because it can shave the loudest sample; the other way round,
// the result could end up below kPeak. The sound is taken by value, so the caller's buffer is left
// alone.
Mono finished(Mono sound, double fadeOut = 0.02) {
    fadeEdges(sound, 0.0005, fadeOut);
    normalize(sound, kPeak);
    return sound;
}

// A square-wave tone with a click-free start and a short tail, for the arcade blips.
void addBlip(Mono& into, double at, double hz, double seconds) {
    Oscillator tone;
    OnePole soften;
    const std::size_t start = samplesFor(at);
    // The extra 0.03 s holds the envelope's 0.025 s release, so the tone reaches silence before
    // the loop stops.
    const std::size_t length = samplesFor(seconds + 0.03);
    for (std::size_t i = 0; i < length && start + i < into.size(); ++i) {
        const double t = timeOf(i);
        const double level = adsr(t, seconds, 0.002, 0.03, 0.7, 0.025);
        into[start + i] += static_cast<float>(0.5 * level * soften.low(tone.square(hz), 5000));
    }
}

}  // namespace

Mono footstepGrave(std::uint64_t seed) {
    Rng rng(seed * 7919 + 11);
    Mono out(samplesFor(0.5));
    // Heel, then the ball of the foot; both crush the crumbly top of the soil.
    addInto(out, thud(rng, 95, 48, 0.05, 0.3), 0, 0.9);
    // Each crunch starts 4 or 5 ms after its thud, so the weight lands before the soil gives. The
    // second pair, about 0.11 s later, is quieter than the first.
    addInto(out, crunch(rng, 0.16, 110, 2300, 0.9), samplesFor(0.004), 0.55);
    addInto(out, thud(rng, 120, 60, 0.03, 0.2), samplesFor(0.11), 0.45);
    addInto(out, crunch(rng, 0.2, 70, 1700, 1.1), samplesFor(0.115), 0.4);
    // A few crumbs trickling back.
    for (int i = 0; i < 5; ++i) {
        addInto(out, click(rng, rng.range(2500, 4500), 0.002), samplesFor(rng.range(0.2, 0.4)),
                rng.range(0.05, 0.12));
    }
    return finished(withRoom(out, 0.12, 0.3, 0.15), 0.05);
}

Mono caseOpen() {
    Rng rng(101);
    Mono out(samplesFor(0.8));
    const std::vector<Mode> spring{{2400, 0.5, 0.012}, {3900, 0.3, 0.008}, {910, 0.25, 0.04}};
    // Two snaps 65 ms apart, each a click with a short metallic ring on top. The creak waits until
    // 0.16 s, after both.
    for (double at : {0.0, 0.065}) {
        addInto(out, click(rng, 3300, 0.004), samplesFor(at), 0.6);
        addInto(out, ring(spring, 0.2), samplesFor(at), 0.35);
    }
    addInto(out, creak(rng, 0.42, 28, 55, 1150), samplesFor(0.16), 1.0);
    addInto(out, sweptNoise(rng, 0.35, 250, 600, 0.6, 0.4), samplesFor(0.18), 0.12);
    return finished(withRoom(out, 0.1, 0.3, 0.1));
}

Mono caseClosed() {
    Rng rng(202);
    Mono out(samplesFor(0.65));
    // The order is the reverse of opening: a brief creak, the lid's thud at 0.13 s, then two
    // clicks 55 ms apart.
    addInto(out, creak(rng, 0.12, 60, 90, 1250), 0, 0.3);
    addInto(out, thud(rng, 140, 75, 0.07, 0.3), samplesFor(0.13), 1.0);
    addInto(out, ring({{180, 0.4, 0.08}, {322, 0.3, 0.05}, {515, 0.2, 0.035}}, 0.3),
            samplesFor(0.13));
    for (double at : {0.3, 0.355}) addInto(out, click(rng, 3000, 0.004), samplesFor(at), 0.7);
    return finished(withRoom(out, 0.1, 0.3, 0.1));
}

// The blip needs 0.08 s plus its 0.03 s tail, which fits the 0.14 s buffer; addBlip would cut a
// longer one short.
Mono arcadeBeep03() {
    Mono out(samplesFor(0.14));
    addBlip(out, 0, 1046.5, 0.08);
    return finished(out);
}

// The second blip is an octave above the first, 1568 Hz against 784, and starts at 0.055 s while
// the first is still in its release, so the two join without a gap. It is over by 0.175 s.
Mono arcadeBeep04() {
    Mono out(samplesFor(0.2));
    addBlip(out, 0, 784, 0.05);
    addBlip(out, 0.055, 1568, 0.09);
    return finished(out);
}

Mono zing() {
    Rng rng(303);
    Oscillator a, b, c, d;
    Mono out = rendered(1.0, [&](double t) {
        // The pitch glides from 1250 to 2400 Hz in the first 0.14 s. The second sine is 0.45%
        // sharp, which at the top beats about 11 times a second. The highest partial reaches 12960
        // Hz, still under half the sample rate.
        const double hz = 1250 + 1150 * smoothStep(0, 0.14, t);
        const double shimmer = 1 + 0.25 * std::sin(kTwoPi * 23 * t);
        const double level = attackDecay(t, 0.006, 0.3) * shimmer;
        const double tone = a.sine(hz) + 0.7 * b.sine(hz * 1.0045) + 0.35 * c.sine(hz * 2.76) +
                            0.15 * d.sine(hz * 5.4);
        return level * tone;
    });
    addInto(out, sweptNoise(rng, 0.12, 6000, 11000, 1.5, 0.2), 0, 0.25);
    Mono echoed(out.size());
    Echo echo(0.09, 0.35, 6000);
    // The echo returns only the delayed signal, so the dry sound is added here. The first repeat
    // comes after 0.09 s at 0.3 of the level, and later ones shrink by the 0.35 feedback and the
    // damping.
    for (std::size_t i = 0; i < out.size(); ++i) echoed[i] = out[i] + 0.3f * echo.process(out[i]);
    return finished(echoed, 0.15);
}

Mono buzzer() {
    Oscillator low, beat, edge;
    Filter tone;
    Mono out = rendered(0.6, [&](double t) {
        // The squares at 98 and 104 Hz beat six times a second, which gives the rasp. The tanh
        // flattens their sum and adds harmonics, so the low-pass has to follow it. The envelope is
        // applied last, so the distortion stays the same while the level changes.
        const double raw = low.square(98) + 0.8 * beat.square(104) + 0.4 * edge.saw(196);
        const double harsh = std::tanh(2.5 * raw);
        return adsr(t, 0.52, 0.004, 0.05, 0.85, 0.05) * tone.low(harsh, 3200, 0.9);
    });
    return finished(out);
}

Mono drone() {
    Rng rng(404);
    Oscillator a, b, c, sub;
    Filter dark;
    Mono out = rendered(5.0, [&](double t) {
        const double u = t / 5.0;
        // The two main saws are 0.35 Hz apart and drift in and out of step about every 2.9 s.
        const double raw = a.saw(55) + b.saw(55.35) + 0.6 * c.saw(82.6) + 0.8 * sub.sine(27.5) +
                           0.15 * rng.bipolar();
        // The cutoff climbs from 180 Hz to 700 at the middle and returns. The level rises over the
        // first second and falls from 3.25 s to the end.
        const double cutoff = 180 + 520 * std::sin(std::numbers::pi * u);
        return dark.low(raw, cutoff, 1.4) * smoothStep(0, 0.2, u) * (1 - smoothStep(0.65, 1, u));
    });
    return finished(withRoom(out, 0.5, 0.85, 1.5), 0.5);
}

Mono zingySwish() {
    Rng rng(505);
    Mono out(samplesFor(1.0));
    addInto(out, sweptNoise(rng, 0.7, 450, 7000, 1.8, 0.35), 0, 0.9);
    Oscillator tone, over;
    for (std::size_t i = 0; i < samplesFor(0.6); ++i) {
        const double t = timeOf(i);
        // The pitch doubles every 0.3 s, from 1500 Hz to 6000 at the loop's end. The envelope is
        // silent for the first 0.12 s while the oscillators keep running, so the tone enters at
        // about 1980 Hz, already rising.
        const double hz = 1500 * std::pow(2.0, t / 0.3);
        out[i] += static_cast<float>(0.25 * attackDecay(t - 0.12, 0.05, 0.12) *
                                     (tone.sine(hz) + 0.4 * over.sine(hz * 2.76)));
    }
    return finished(withRoom(out, 0.35, 0.6, 0.6), 0.2);
}

Mono echoSwoosh() {
    Rng rng(606);
    Mono swoosh = sweptNoise(rng, 0.32, 300, 2600, 1.2, 0.55);
    Mono out(samplesFor(2.4));
    Echo echo(0.3, 0.5, 2500);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // After the swoosh ends the echo is fed zeros, so its repeats keep sounding through the
        // 2.4 s buffer. They come every 0.3 s, the first at 0.7 and each later one at half the
        // last or less.
        const double x = i < swoosh.size() ? swoosh[i] : 0.0;
        out[i] = static_cast<float>(x + 0.7 * echo.process(x));
    }
    return finished(withRoom(out, 0.4, 0.7, 0.8), 0.4);
}

Mono waterSplash() {
    Rng rng(707);
    Mono out(samplesFor(1.4));
    addInto(out, thud(rng, 320, 110, 0.07, 0.3), 0, 0.7);
    // One noise sample feeds both filters, but each needs its own object because a filter's state
    // follows a single signal and cutoff.
    Filter body, hiss;
    for (std::size_t i = 0; i < samplesFor(1.0); ++i) {
        const double t = timeOf(i);
        const double noise = rng.bipolar();
        out[i] += static_cast<float>(
            attackDecay(t, 0.006, 0.13) *
            (body.band(noise, 1800 - 900 * std::min(t, 1.0), 0.5) + 0.4 * hiss.high(noise, 5000)));
    }
    addInto(out, droplets(rng, 1.3, 70, 700, 2600), samplesFor(0.04), 0.35);
    return finished(withRoom(out, 0.2, 0.4, 0.3), 0.2);
}

// Does its own fading and scaling instead of calling finished, which would raise it to the common
// peak. The click is copied into a fixed 45 ms buffer before the fade, so the file's length
// doesn't hang on the click's own.
Mono softClick() {
    Rng rng(808);
    Mono out = click(rng, 1800, 0.004);
    OnePole soften;
    for (float& s : out) s = static_cast<float>(soften.low(s, 5000));
    Mono placed(samplesFor(0.045));
    addInto(placed, out, 0);
    fadeEdges(placed, 0.0005, 0.01);
    normalize(placed, 0.5);  // quieter than the rest: it follows every touch of the strip
    return placed;
}

Mono windGust() {
    Rng rng(909);
    Mono out = wind(rng, 4.8, 1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The gust swells over the first 12% of its length and dies over the last 40%. The swept
        // noise is added afterwards, so this curve does not shape it.
        const double u = static_cast<double>(i) / static_cast<double>(out.size());
        out[i] *= static_cast<float>(smoothStep(0, 0.12, u) * (1 - smoothStep(0.6, 1, u)));
    }
    addInto(out, sweptNoise(rng, 2.5, 400, 1400, 3, 0.5), samplesFor(0.5), 0.25);
    return finished(out, 0.3);
}

Mono spinWheel() {
    Rng rng(1010);
    const double seconds = 3.6;
    Mono out(samplesFor(seconds + 0.3));
    // The wheel slows at an even rate; a tooth clicks past every 1/24 of a turn.
    const double turns = 2.2;
    const double stopAt = 3.3;
    // Starting at 0 makes the first tooth click on the very first sample.
    double nextTooth = 0;
    Filter grind;
    for (std::size_t i = 0; i < samplesFor(stopAt); ++i) {
        const double t = timeOf(i);
        // Turns completed under even braking: at 1.65 s, half the time, 1.65 of the 2.2 turns are
        // done. The teeth therefore pass at about 32 a second at first and ever more slowly after.
        // The speed below falls in a straight line to match, and quietens both clicks and
        // grinding.
        const double done = turns * (1 - std::pow(1 - t / stopAt, 2));
        const double speed = 1 - t / stopAt;
        if (done >= nextTooth) {
            addInto(out, click(rng, rng.range(1500, 1900), 0.006), i, 0.35 + 0.5 * speed);
            addInto(out, ring({{640, 0.3, 0.015}, {1130, 0.15, 0.01}}, 0.06), i, 0.5);
            nextTooth += 1.0 / 24;
        }
        out[i] += static_cast<float>(0.5 * speed * grind.low(rng.bipolar(), 260, 1.2));
    }
    // The thud marks the stop at 3.3 s; the buffer runs to 3.9 s to leave it room.
    addInto(out, thud(rng, 110, 70, 0.08, 0.3), samplesFor(stopAt), 0.6);
    return finished(withRoom(out, 0.15, 0.4, 0.2), 0.1);
}

Mono doorHit(int blow) {
    Rng rng(1100 + static_cast<std::uint64_t>(blow));
    // Blow 1 is the base tuning; any other value is pitched 12% higher and crunches more. The blow
    // also shifts the seed, so the noise differs too.
    const double tune = blow == 1 ? 1.0 : 1.12;
    Mono out(samplesFor(1.0));
    addInto(out, thud(rng, 160 * tune, 70 * tune, 0.09, 0.5), 0, 1.0);
    addInto(out,
            ring({{85 * tune, 0.9, 0.18},
                  {142 * tune, 0.6, 0.12},
                  {231 * tune, 0.45, 0.09},
                  {372 * tune, 0.3, 0.06},
                  {611 * tune, 0.2, 0.04}},
                 0.9),
            0);
    addInto(out, crunch(rng, 0.05, 40, 1400, 0.8), 0, blow == 1 ? 0.2 : 0.35);
    // The loose latch rattles after the blow.
    for (int i = 0; i < 3; ++i) {
        // The rattles are 45 ms apart with at most 10 ms of jitter, so they cannot swap places.
        // Their gains fall as 0.25, 0.125 and 0.083.
        addInto(out, click(rng, 2200, 0.004), samplesFor(0.05 + 0.045 * i + rng.range(0, 0.01)),
                0.25 / (i + 1));
    }
    return finished(withRoom(out, 0.25, 0.5, 0.4), 0.2);
}

Mono doorBreak() {
    Rng rng(1200);
    Mono out(samplesFor(2.6));
    // This hit is already a finished sound with its own room and peak, and it passes through both
    // again below as part of the mix.
    addInto(out, doorHit(2), 0, 1.0);
    // Splinters: a burst of sharp cracks, then the wood tearing.
    for (int i = 0; i < 26; ++i) {
        // The power crowds the cracks towards the blow: a draw of 0.5 lands at about 0.13 s
        // instead of 0.185. None comes later than 0.36 s.
        const double at = 0.01 + 0.35 * std::pow(rng.uniform(), 1.6);
        addInto(out, click(rng, rng.range(1800, 5200), rng.range(0.002, 0.006)), samplesFor(at),
                rng.range(0.25, 0.6));
    }
    addInto(out, crunch(rng, 0.45, 260, 2600, 0.7), samplesFor(0.03), 0.45);
    addInto(out, creak(rng, 0.9, 18, 40, 700), samplesFor(0.5), 0.35);
    addInto(out, thud(rng, 130, 65, 0.12, 0.5), samplesFor(1.45), 0.6);
    // Small pieces knock between 0.4 and 1.4 s, all starting before the heavy thud at 1.45 s.
    for (int i = 0; i < 7; ++i) {
        addInto(out, thud(rng, rng.range(300, 500), rng.range(160, 260), 0.02, 0.1),
                samplesFor(rng.range(0.4, 1.4)), rng.range(0.08, 0.2));
    }
    return finished(withRoom(out, 0.3, 0.6, 0.5), 0.3);
}

}  // namespace assetgen::synth
