/*
 * Renders single notes and drum hits as mono sound. Struck instruments hand ring a list of
 * partials, each a frequency, a gain and a decay; held ones give rendered a function of time that
 * mixes oscillators, filters the mix and shapes it with adsr. The oscillators, filters and random
 * generators carry state from sample to sample, so they are created afresh for each note. Held
 * notes are rendered past `seconds` by a tail slightly longer than their release; lengthen one and
 * the other must follow, or the note ends in a click.
 */
#include "tools/assetgen/synth/instruments.hpp"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/synth/parts.hpp"

namespace assetgen::synth {

namespace {

// The slow wobble of a held note, growing in after the attack.
double vibrato(double t, double rate, double depth, double delay) {
    // A factor around 1 to multiply a frequency by. With the reed's depth of 0.004 it swings
    // between 0.996 and 1.004, reaching that width 0.4 s after `delay`.
    return 1 + depth * smoothStep(delay, delay + 0.4, t) * std::sin(kTwoPi * rate * t);
}

}  // namespace

Mono musicBox(double pitch, double velocity) {
    const double hz = noteHz(pitch);
    // Lower notes ring longer: 1.6 at 440 Hz, about 1.97 at 220 Hz. The 4 second cap on the length
    // below takes over once this passes 1, for notes under roughly 2100 Hz.
    const double decay = 1.6 * std::pow(440 / hz, 0.3);
    // A tine clamped at one end rings with far-apart partials that die fast.
    Mono out = ring({{hz, 1.0, decay},
                     {hz * 2, 0.1, decay * 0.4},
                     {hz * 6.27, 0.22, 0.1},
                     {hz * 17.55, 0.06, 0.025}},
                    std::min(decay * 4, 4.0), 0.0008);
    for (float& s : out) s = static_cast<float>(s * velocity);
    return out;
}

Mono softPiano(double pitch, double seconds, double velocity) {
    const double hz = noteHz(pitch);
    // 3.0 at middle C, falling to about 2.27 an octave higher; each partial then gets a shorter
    // share as n grows.
    const double base = 3.0 * std::pow(261.6 / hz, 0.4);
    std::vector<Mode> modes;
    for (int n = 1; n <= 8; ++n) {
        // Stiff strings sound their upper partials sharp: the eighth lands at about 8.1 times the
        // pitch instead of 8.
        const double stretched = hz * n * std::sqrt(1 + 0.0004 * n * n);
        // A softer touch is also duller. The second partial has a gain of about 0.35 at velocity 1
        // but 0.25 at 0.5, while the first stays at 1.
        const double gain = std::pow(n, -1.2 - (1 - velocity)) * (n == 1 ? 1 : 0.8);
        modes.push_back({stretched, gain, base / (1 + 0.6 * n)});
        // A slightly sharp twin beats slowly against each of the lowest three partials, as paired
        // strings do; near 262 Hz that is one beat in about three seconds.
        if (n <= 3) modes.push_back({stretched * 1.0012, gain * 0.5, base / (1 + 0.6 * n)});
    }
    Mono out = ring(modes, seconds + 0.6, 0.002);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // After the key is released the sound falls by a factor of e every 0.12 s, so the extra
        // 0.6 s takes it below one percent.
        const double damper = t > seconds ? std::exp(-(t - seconds) / 0.12) : 1.0;
        out[i] = static_cast<float>(out[i] * velocity * damper * 0.6);
    }
    return out;
}

Mono pluck(double pitch, double seconds, double velocity, double brightness, std::uint64_t seed) {
    // Karplus-Strong, tuned exactly with a fractional allpass in the loop.
    Rng rng(seed);
    const double period = kRate / noteHz(pitch);
    // The loop's delay must add up to one period: the line, half a sample from the averaging, and
    // the allpass for the rest. A period of 100.3 gives a length of 99, a fraction of 0.8 and a
    // coefficient of about 0.11. Rounding the period to whole samples would put high notes out of
    // tune.
    const auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.5)));
    const double fraction = period - static_cast<double>(length) - 0.5;
    const double allpass = (1 - fraction) / (1 + fraction);
    Mono line(length);
    OnePole shape;
    // The string starts as filtered noise; brightness 0 to 1 moves the cutoff from 800 to 9800 Hz.
    for (float& s : line) s = static_cast<float>(shape.low(rng.bipolar(), 800 + 9000 * brightness));
    std::size_t at = 0;
    double previous = 0, apIn = 0, apOut = 0;
    Mono out = rendered(seconds + 0.25, [&](double t) {
        // The loss applies once per trip round the line, so high notes, with more trips per
        // second, die away sooner.
        const double loss = t < seconds ? 0.996 : 0.93;  // a finger mutes the string
        const double current = line[at];
        const double averaged = 0.5 * (current + previous) * loss;
        previous = current;
        // The right-hand apOut and apIn are still the previous sample's output and input, so apIn
        // may only be updated afterwards.
        apOut = allpass * (averaged - apOut) + apIn;
        apIn = averaged;
        line[at] = static_cast<float>(apOut);
        at = (at + 1) % length;
        return current * velocity;
    });
    fadeEdges(out, 0.0005, 0.05);
    return out;
}

Mono pad(double pitch, double seconds, double velocity, double brightness) {
    const double hz = noteHz(pitch);
    Oscillator a(0.1), b(0.4), c(0.7), sub;
    Filter warm;
    return rendered(seconds + 1.6, [&](double t) {
        const double raw =
            a.saw(hz * 0.996) + b.saw(hz) + c.saw(hz * 1.004) + 0.5 * sub.sine(hz / 2);
        // The cutoff follows the pitch, keeping the tone alike across the range. At brightness 0.5
        // it is 4 times the note, swaying by a fifth either way every 5 seconds.
        const double cutoff = hz * (1.5 + 5 * brightness) * (1 + 0.2 * std::sin(kTwoPi * 0.2 * t));
        const double level = adsr(t, seconds, 0.7, 0.6, 0.8, 1.5);
        return 0.25 * velocity * level * warm.low(raw, cutoff, 0.8);
    });
}

Mono bass(double pitch, double seconds, double velocity) {
    const double hz = noteHz(pitch);
    Oscillator body, edge, grit;
    Filter round;
    return rendered(seconds + 0.15, [&](double t) {
        const double raw = body.sine(hz) + 0.4 * edge.triangle(hz) + 0.15 * grit.saw(hz);
        return velocity * adsr(t, seconds, 0.005, 0.2, 0.6, 0.1) * round.low(raw, hz * 4, 0.8);
    });
}

Mono reed(double pitch, double seconds, double velocity) {
    const double hz = noteHz(pitch);
    Oscillator tone;
    Filter hollow;
    return rendered(seconds + 0.15, [&](double t) {
        // A square wave holds only odd harmonics, which gives the hollow tone.
        const double raw = tone.square(hz * vibrato(t, 5, 0.004, 0.25));
        return 0.4 * velocity * adsr(t, seconds, 0.04, 0.1, 0.85, 0.12) *
               hollow.low(raw, hz * 4, 0.7);
    });
}

Mono flute(double pitch, double seconds, double velocity, std::uint64_t seed) {
    Rng rng(seed);
    const double hz = noteHz(pitch);
    Oscillator one, two, three;
    Filter breath;
    return rendered(seconds + 0.25, [&](double t) {
        const double f = hz * vibrato(t, 4.8, 0.005, 0.3);
        const double tone = one.sine(f) + 0.2 * two.sine(f * 2) + 0.05 * three.sine(f * 3);
        // The noise is filtered around the octave above the note, so the breath blends with the
        // pitch.
        const double air = breath.band(rng.bipolar(), hz * 2, 2) * 0.5;
        return 0.5 * velocity * adsr(t, seconds, 0.08, 0.1, 0.85, 0.2) * (tone + air);
    });
}

Mono choir(double pitch, double seconds, double velocity) {
    const double hz = noteHz(pitch);
    Oscillator voices[3] = {Oscillator(0.0), Oscillator(0.33), Oscillator(0.66)};
    constexpr double kDetune[3] = {0.995, 1.0, 1.006};
    // About a third of a turn apart, so the three voices never bend together.
    constexpr double kVibratoPhase[3] = {0.0, 2.1, 4.2};
    Filter f1, f2, f3;
    return rendered(seconds + 0.9, [&](double t) {
        double raw = 0;
        for (int v = 0; v < 3; ++v) {
            const double wobble = 1 + 0.006 * std::sin(kTwoPi * 5.3 * t + kVibratoPhase[v]);
            raw += voices[v].saw(hz * kDetune[v] * wobble);
        }
        // These bands stay put whatever the pitch, which is what keeps the vowel the same from
        // note to note.
        const double vowel =
            f1.band(raw, 700, 6) + 0.6 * f2.band(raw, 1150, 8) + 0.25 * f3.band(raw, 2800, 10);
        return 0.3 * velocity * adsr(t, seconds, 0.45, 0.3, 0.9, 0.8) * vowel;
    });
}

Mono bowedLow(double pitch, double seconds, double velocity) {
    const double hz = noteHz(pitch);
    Oscillator a, b;
    Filter bite;
    return rendered(seconds + 0.1, [&](double t) {
        const double raw = a.saw(hz) + b.saw(hz * 1.003);
        // The bite is a filter closing fast: from 12 times the pitch at the start, through about
        // 5.7 at 0.08 s, towards 2.
        const double cutoff = hz * (2 + 10 * std::exp(-t / 0.08));
        return 0.5 * velocity * adsr(t, seconds, 0.008, 0.15, 0.5, 0.08) *
               bite.low(raw, cutoff, 1.1);
    });
}

Mono bell(double pitch, double velocity) {
    const double hz = noteHz(pitch);
    Mono out = ring({{hz * 0.5, 0.5, 5.0},
                     {hz, 0.8, 3.5},
                     {hz * 1.183, 0.6, 2.8},
                     {hz * 1.506, 0.35, 2.2},
                     {hz * 2.0, 0.45, 1.8},
                     {hz * 2.514, 0.25, 1.2},
                     {hz * 2.662, 0.2, 1.0},
                     {hz * 3.011, 0.15, 0.8},
                     {hz * 4.166, 0.1, 0.5}},
                    6.0, 0.001);
    // The nine gains above add up to 3.4; this brings their sum to about 1.2 at full velocity.
    for (float& s : out) s = static_cast<float>(s * velocity * 0.35);
    return out;
}

Mono kick(double velocity) {
    Oscillator body;
    return rendered(0.45, [&](double t) {
        // The pitch drops from 120 Hz towards 45, passing about 73 Hz after 0.03 s; that fall is
        // the thump.
        const double hz = 45 + 75 * std::exp(-t / 0.03);
        return velocity * body.sine(hz) * attackDecay(t, 0.001, 0.18);
    });
}

Mono taiko(double pitch, double velocity, std::uint64_t seed) {
    Rng rng(seed);
    const double hz = noteHz(pitch);
    Mono out = ring({{hz * 1.59, 0.25, 0.12}, {hz * 2.14, 0.15, 0.08}}, 1.0, 0.001);
    Oscillator body;
    Filter skin;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double f = hz * (1 + 0.6 * std::exp(-t / 0.04));
        // The falling body and a short burst of skin noise are added onto the ring already in
        // `out`. Velocity comes last so that it scales all three.
        out[i] +=
            static_cast<float>(body.sine(f) * attackDecay(t, 0.002, 0.35) +
                               0.7 * skin.low(rng.bipolar(), 900) * attackDecay(t, 0.001, 0.05));
        out[i] = static_cast<float>(out[i] * velocity);
    }
    return out;
}

Mono tick(double velocity, std::uint64_t seed) {
    Rng rng(seed);
    Filter air;
    return rendered(0.08, [&](double t) {
        return velocity * air.high(rng.bipolar(), 7000, 0.9) * attackDecay(t, 0.0005, 0.018);
    });
}

Mono heartbeat(double velocity) {
    Mono out(samplesFor(0.8));
    // The second, weaker beat is added over the tail of the first and cut off by the end of the
    // buffer.
    for (auto [at, gain] : {std::pair{0.0, 1.0}, std::pair{0.26, 0.7}}) {
        Oscillator body;
        const std::size_t start = samplesFor(at);
        for (std::size_t i = 0; start + i < out.size(); ++i) {
            const double t = timeOf(i);
            const double hz = 42 + 30 * std::exp(-t / 0.04);
            out[start + i] +=
                static_cast<float>(velocity * gain * body.sine(hz) * attackDecay(t, 0.01, 0.09));
        }
    }
    return out;
}

Mono birdCall(double velocity, std::uint64_t seed) {
    Rng rng(seed);
    Mono out(samplesFor(1.0));
    const int chirps = 2 + static_cast<int>(rng.uniform() * 3);
    // Draws come from one generator in sequence, so adding or reordering one changes the call that
    // a given seed produces.
    const double base = rng.range(2200, 3400);
    double at = 0;
    for (int c = 0; c < chirps; ++c) {
        Oscillator tone;
        const double length = rng.range(0.05, 0.09);
        const std::size_t start = samplesFor(at);
        // Four chirps at their longest, with the longest gaps, end by 0.78 s, inside the one
        // second buffer.
        for (std::size_t i = 0; i < samplesFor(length) && start + i < out.size(); ++i) {
            // u runs from 0 to 1 over the chirp: the pitch climbs by half, say 3000 to 4500 Hz,
            // and the half sine starts and ends at silence, avoiding clicks.
            const double u = timeOf(i) / length;
            const double hz = base * (1 + 0.5 * u) * (1 + 0.05 * std::sin(kTwoPi * 60 * timeOf(i)));
            out[start + i] +=
                static_cast<float>(velocity * 0.3 * tone.sine(hz) * std::sin(std::numbers::pi * u));
        }
        at += length + rng.range(0.05, 0.14);
    }
    return out;
}

}  // namespace assetgen::synth
