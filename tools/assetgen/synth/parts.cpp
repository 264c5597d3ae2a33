/*
 * Builds mono sounds out of a few generators: decaying phasors, oscillators, and filtered noise
 * drawn from the caller's Rng. Some functions compute one value for each time in a lambda given to
 * rendered, while others add modes, grains or drops into a buffer. Filters, oscillators and
 * running phases carry state from sample to sample, so samples must be made in order. The random
 * draws come from a shared stream, so adding, removing or reordering one changes the sound that
 * follows. Only creak, sweptNoise and crunch pass their result through normalize; the others keep
 * the level their gains give.
 */
#include "tools/assetgen/synth/parts.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

Mono ring(const std::vector<Mode>& modes, double seconds, double attack) {
    Mono out(samplesFor(seconds));
    // At least one sample, so the ramp below never divides by zero when the attack is zero or very
    // short.
    const std::size_t rise = std::max<std::size_t>(1, samplesFor(attack));
    for (const Mode& mode : modes) {
        // A mode at or above half the sample rate cannot be represented and would fold back as a
        // false lower pitch, so it is left out.
        if (mode.hz >= kRate * 0.5) continue;
        // A decaying phasor, turned a step each sample: no sine or exponential in the loop.
        const double w = kTwoPi * mode.hz / kRate;
        // The loss for one sample: after `decay` seconds, decay * kRate such factors multiply to
        // 1/e.
        const double fall = std::exp(-1.0 / (mode.decay * kRate));
        const double turnRe = std::cos(w) * fall, turnIm = std::sin(w) * fall;
        // The phasor starts on the real axis and the output takes the imaginary part, so each mode
        // begins at zero, like a sine.
        double re = mode.gain, im = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double ramp = i < rise ? static_cast<double>(i) / static_cast<double>(rise) : 1;
            out[i] += static_cast<float>(ramp * im);
            const double nextRe = re * turnRe - im * turnIm;
            im = re * turnIm + im * turnRe;
            re = nextRe;
            // The test is on the squared length, so 1e-14 means an amplitude of 1e-7. The break
            // ends this mode only; the next one still runs.
            if (re * re + im * im < 1e-14) break;
        }
    }
    return out;
}

Mono thud(Rng& rng, double fromHz, double toHz, double decay, double seconds) {
    Oscillator body;
    Filter puff;
    return rendered(seconds, [&](double t) {
        // The pitch drop has a fixed time constant of 0.03 s whatever `decay` is. From 120 to 50
        // Hz, it has reached about 76 Hz after 0.03 s.
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / 0.03);
        const double tone = body.sine(hz) * attackDecay(t, 0.002, decay);
        const double noise = puff.low(rng.bipolar(), 320) * attackDecay(t, 0.001, decay * 0.5);
        return tone + noise * 0.9;
    });
}

Mono click(Rng& rng, double toneHz, double decay) {
    Filter body;
    Oscillator ping;
    // Eight decays bring the ping down to about 0.0003 of its start; the extra 4 ms leave room for
    // the noise burst when `decay` is tiny.
    return rendered(decay * 8 + 0.004, [&](double t) {
        const double burst = rng.bipolar() * std::exp(-t / 0.0007);
        const double tick = body.band(burst, toneHz, 3) * 2.5;
        return tick + 0.5 * ping.sine(toneHz * 1.47) * std::exp(-t / decay);
    });
}

Mono creak(Rng& rng, double seconds, double lowRate, double highRate, double toneHz) {
    Filter low, mid, high;
    const double wander = rng.range(0, kTwoPi);
    double untilPulse = 0;
    Mono out = rendered(seconds, [&](double t) {
        const double u = t / seconds;
        double pulse = 0;
        // Counts down one sample at a time. It starts at zero, so the first sample already fires a
        // pulse.
        untilPulse -= 1.0 / kRate;
        if (untilPulse <= 0) {
            // The product of sines lies in -1..1, so drift lies in 0..1 and the rate stays between
            // the two limits. Both limits must be above zero, as the rate is divided by next.
            const double drift = 0.5 + 0.5 * std::sin(wander + u * 7.3) * std::sin(u * 3.1 + 1);
            const double rate = lowRate + (highRate - lowRate) * drift;
            untilPulse = (1 / rate) * rng.range(0.85, 1.15);
            pulse = rng.range(0.6, 1.0);
        }
        const double body = low.band(pulse, toneHz * 0.5, 5) + mid.band(pulse, toneHz, 12) +
                            0.6 * high.band(pulse, toneHz * 2.13, 8);
        return body * std::pow(std::sin(std::numbers::pi * u), 0.7);
    });
    normalize(out, 1);
    return out;
}

Mono sweptNoise(Rng& rng, double seconds, double fromHz, double toHz, double q, double peakAt) {
    Mono out(samplesFor(seconds));
    Filter band;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(out.size());
        // Equal times give equal ratios, so the midpoint is the geometric mean: 1500 to 9000 Hz
        // passes about 3674 Hz halfway. Both ends must be above zero.
        const double hz = fromHz * std::pow(toHz / fromHz, u);
        // As u stays below 1, a `peakAt` of 0 or 1 uses just one of the branches and never a step
        // of zero width.
        const double swell = u < peakAt ? smoothStep(0, peakAt, u) : 1 - smoothStep(peakAt, 1, u);
        out[i] = static_cast<float>(band.band(rng.bipolar(), hz, q) * swell);
    }
    normalize(out, 1);
    return out;
}

Mono crunch(Rng& rng, double seconds, int grains, double toneHz, double q) {
    Mono raw(samplesFor(seconds + 0.01));
    for (int g = 0; g < grains; ++g) {
        // The power crowds the grains towards the start: a draw of 0.5 lands at about 0.22 of the
        // length.
        const double at = seconds * std::pow(rng.uniform(), 2.2);
        const double length = rng.range(0.0004, 0.003);
        const double gain = rng.range(0.3, 1.0) * std::sqrt(1 - at / seconds);
        const std::size_t start = samplesFor(at);
        // Five decays leave under 1% of the grain. The second test cuts off a grain that would run
        // past the buffer.
        for (std::size_t i = 0; i < samplesFor(length * 5) && start + i < raw.size(); ++i) {
            const double t = timeOf(i);
            raw[start + i] += static_cast<float>(gain * rng.bipolar() * std::exp(-t / length));
        }
    }
    Filter band;
    Mono out(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        out[i] = static_cast<float>(band.band(raw[i], toneHz, q) + 0.25 * raw[i]);
    }
    normalize(out, 1);
    return out;
}

Mono wind(Rng& rng, double seconds, double strength) {
    Filter whistle, body, rumble;
    const double p1 = rng.range(0, kTwoPi), p2 = rng.range(0, kTwoPi), p3 = rng.range(0, kTwoPi);
    return rendered(seconds, [&](double t) {
        // The three swings add up to 0.52 around 0.5, so the clamp trims the rare sums just
        // outside 0..1.
        const double gust =
            std::clamp(0.5 + 0.28 * std::sin(0.41 * t + p1) + 0.16 * std::sin(1.07 * t + p2) +
                           0.08 * std::sin(2.3 * t + p3),
                       0.0, 1.0);
        const double noise = rng.bipolar();
        const double sound = 0.5 * whistle.band(noise, 380 + 900 * gust, 4) +
                             0.8 * body.band(noise, 220 + 500 * gust, 0.9) +
                             0.9 * rumble.low(noise, 110);
        return strength * (0.25 + 0.75 * gust) * sound;
    });
}

Mono droplets(Rng& rng, double seconds, int count, double lowHz, double highHz) {
    Mono out(samplesFor(seconds));
    for (int d = 0; d < count; ++d) {
        // Starting within the first nine tenths leaves time for the last chirps, and keeps the
        // gain factor below at 0.1 or more.
        const double at = seconds * 0.9 * std::pow(rng.uniform(), 1.5);
        const double hz = rng.range(lowHz, highHz);
        const double life = rng.range(0.004, 0.02);
        const double gain = rng.range(0.2, 1.0) * (1 - at / seconds);
        const std::size_t start = samplesFor(at);
        double phase = 0;
        for (std::size_t i = 0; i < samplesFor(life * 5) && start + i < out.size(); ++i) {
            const double t = timeOf(i);
            // The phase is summed because the pitch moves: after one `life` it is 3.5 times `hz`,
            // so 300 Hz has become 1050 Hz.
            phase += kTwoPi * hz * (1 + 2.5 * t / life) / kRate;
            out[start + i] += static_cast<float>(gain * std::sin(phase) * std::exp(-t / life));
        }
    }
    return out;
}

Mono withRoom(const Mono& dry, double wet, double size, double tailSeconds) {
    Mono out(dry.size() + samplesFor(tailSeconds));
    Room room(size, 0.4, 0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // After the dry sound ends the room is fed silence, so its reverberation rings on through
        // the added tail.
        const double x = i < dry.size() ? dry[i] : 0.0;
        out[i] = static_cast<float>(x + wet * room.process(x));
    }
    return out;
}

}  // namespace assetgen::synth
