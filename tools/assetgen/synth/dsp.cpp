/*
 * Computes sound one sample at a time, from random numbers and raw waves through filters, echo and
 * reverb to envelopes and whole-buffer helpers. Oscillators, filters, echoes and rooms carry state
 * from call to call, so they must be fed consecutive samples at kRate, with a separate object for
 * each independent signal. The envelopes are pure functions of time and may be called in any
 * order. The buffer helpers work in place and never change a buffer's length.
 */
#include "tools/assetgen/synth/dsp.hpp"

#include <algorithm>

namespace assetgen::synth {

// The state advances by an odd constant and wraps at 64 bits, so it passes through every value
// before repeating and any seed works, zero included. The shifts and multiplies only scramble the
// returned copy.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {

// The correction that rounds off a step of the wave at phase 0 over one sample.
double polyBlep(double t, double dt) {
    // Just after the step. With dt 0.01, phase 0 gives -1, phase 0.005 gives -0.25 and phase 0.01
    // reaches 0. A dt of 0 enters neither branch, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Just before the step, the mirror image: with dt 0.01, phase 0.995 gives 0.25.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

// Returns the phase from before the advance, so the first sample sits at the starting phase. It
// leaves increment_ for polyBlep, so a wave must call step first. At 441 Hz the phase moves 0.01 a
// sample; the clamp holds frequency between 0 and half the sample rate.
double Oscillator::step(double hz) {
    const double phase = phase_;
    increment_ = std::clamp(hz / kRate, 0.0, 0.5);
    phase_ += increment_;
    phase_ -= std::floor(phase_);
    return phase;
}

// The wave drops at the wrap while polyBlep describes a rise, hence the subtraction. At phase 0
// the raw -1 becomes 0, the middle of the jump.
double Oscillator::saw(double hz) {
    const double t = step(hz);
    return 2 * t - 1 - polyBlep(t, increment_);
}

// The rise at phase 0 adds the correction and the fall at width subtracts it. Shifting the phase
// puts the fall at 0: with width 0.5, a phase of 0.5 becomes 1 and wraps to 0.
double Oscillator::square(double hz, double width) {
    const double t = step(hz);
    double v = t < width ? 1 : -1;
    v += polyBlep(t, increment_);
    double shifted = t + 1 - width;
    shifted -= std::floor(shifted);
    v -= polyBlep(shifted, increment_);
    return v;
}

// Runs from 1 at phase 0 to -1 at the half and back. It has corners but no jumps, so it needs no
// step correction.
double Oscillator::triangle(double hz) {
    const double t = step(hz);
    return 4 * std::abs(t - 0.5) - 1;
}

Filter::Out Filter::process(double input, double cutoffHz, double resonance) {
    // Sweeps move a little every sample; the tangent is worked out again only when the cutoff
    // has moved audibly.
    if (std::abs(cutoffHz - lastHz_) > lastHz_ * 0.002 || resonance != lastQ_) {
        // The comparison is with the cutoff last used, not the previous sample's, so a slow drift
        // adds up until it counts: from 1000 Hz it must move more than 2 Hz. The initial -1 forces
        // this work on the first call.
        lastHz_ = cutoffHz;
        lastQ_ = resonance;
        // Staying under half the sample rate keeps the tangent finite and positive.
        const double hz = std::clamp(cutoffHz, 10.0, kRate * 0.45);
        g_ = std::tan(std::numbers::pi * hz / kRate);
        k_ = 1 / std::max(resonance, 0.05);
        a1_ = 1 / (1 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    const double v3 = input - s2_;
    const double v1 = a1_ * s1_ + a2_ * v3;
    const double v2 = s2_ + a2_ * s1_ + a3_ * v3;
    // The states move on only after both outputs are worked out from the old ones. The high output
    // is what remains of the input after the low and the damped band.
    s1_ = 2 * v1 - s1_;
    s2_ = 2 * v2 - s2_;
    return {v2, v1, input - k_ * v1 - v2};
}

// Moves a fixed fraction of the way to the input each sample. At 0 Hz the fraction is 0 and the
// output holds still.
double OnePole::low(double x, double hz) {
    const double a = 1 - std::exp(-kTwoPi * std::min(hz, kRate * 0.49) / kRate);
    y_ += a * (x - y_);
    return y_;
}

// At least one sample of line is kept, so a zero delay still has a slot to read.
Echo::Echo(double seconds, double feedback, double tone)
    : line_(std::max<std::size_t>(1, samplesFor(seconds))), feedback_(feedback), tone_(tone) {}

// Reading before overwriting makes the delay exactly the line's length. Only the delayed signal is
// returned, so the caller mixes in the dry one. The damping sits inside the loop, so each repeat
// is duller than the last.
double Echo::process(double x) {
    const double out = line_[at_];
    line_[at_] = static_cast<float>(x + damp_.low(out, tone_) * feedback_);
    if (++at_ == line_.size()) at_ = 0;
    return out;
}

// Size maps to a feedback of 0.7 to 0.98, always below 1 so the tail dies away.
Room::Room(double size, double damping, int side)
    : feedback_(0.7 + 0.28 * std::clamp(size, 0.0, 1.0)), damping_(std::clamp(damping, 0.0, 1.0)) {
    // Freeverb's tunings: lengths without common factors keep the echoes from lining up.
    static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAllpasses[] = {556, 441, 341, 225};
    // Each step of side lengthens all lines by 23 samples, so the first comb is 1116 long for side
    // 0 and 1139 for side 1, and the two sides differ.
    const int spread = side * 23;
    for (int length : kCombs) combs_.push_back({Mono(static_cast<std::size_t>(length + spread))});
    for (int length : kAllpasses) {
        allpasses_.push_back({Mono(static_cast<std::size_t>(length + spread))});
    }
}

double Room::process(double x) {
    // Scaled down first because eight combs, each building up its own feedback, are summed. The
    // output is reverb alone: for side 0 nothing is heard for the first 1116 samples, about 25 ms.
    const double input = x * 0.015;
    double out = 0;
    for (Comb& comb : combs_) {
        const double y = comb.line[comb.at];
        comb.store = y * (1 - damping_) + comb.store * damping_;
        comb.line[comb.at] = static_cast<float>(input + comb.store * feedback_);
        if (++comb.at == comb.line.size()) comb.at = 0;
        out += y;
    }
    for (Allpass& pass : allpasses_) {
        const double buffered = pass.line[pass.at];
        pass.line[pass.at] = static_cast<float>(out + buffered * 0.5);
        if (++pass.at == pass.line.size()) pass.at = 0;
        out = buffered - out;
    }
    return out;
}

// An attack of 0 skips the division and starts at full level. After the peak, the level falls to
// about 0.37 in each decay time.
double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The length marks where the release starts, not where the sound ends; silence comes at length
// plus release. The release scales whatever level the earlier stages give, so a note shorter than
// its attack still fades out.
double adsr(double t, double length, double attack, double decay, double sustain, double release) {
    if (t < 0) return 0;
    double level;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 - (1 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > length) level *= std::max(0.0, 1 - (t - length) / release);
    return level;
}

// The edges must differ, as their distance is the divisor.
double smoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Whatever would run past the end of the target is dropped.
void addInto(Mono& into, const Mono& sound, std::size_t at, double gain) {
    for (std::size_t i = 0; i < sound.size() && at + i < into.size(); ++i) {
        into[at + i] += static_cast<float>(sound[i] * gain);
    }
}

double peakOf(const Mono& sound) {
    double peak = 0;
    for (float s : sound) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

void normalize(Mono& sound, double peak) {
    const double current = peakOf(sound);
    // Silence has no peak to scale by and stays as it is.
    if (current <= 0) return;
    const double gain = peak / current;
    for (float& s : sound) s = static_cast<float>(s * gain);
}

void fadeEdges(Mono& sound, double inSeconds, double outSeconds) {
    // Each fade is cut to the sound's length, so on a very short sound the two may overlap. A fade
    // of zero samples skips its loop and its division.
    const std::size_t in = std::min(samplesFor(inSeconds), sound.size());
    const std::size_t out = std::min(samplesFor(outSeconds), sound.size());
    for (std::size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) {
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / out;
    }
}

}  // namespace assetgen::synth
