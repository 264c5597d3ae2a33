// The pit's ambience: a low drone that breathes, clusters of strings that never resolve, a
// heavy bell far below, a heartbeat in the dark and thin high whines.

#include <cmath>

#include "tools/assetgen/songs.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/loop.hpp"
#include "tools/assetgen/synth/parts.hpp"

namespace assetgen::songs {

using namespace synth;

namespace {

constexpr double kBpm = 60;
constexpr int kBeats = 96;

// Sixteen beats each, six times round.
constexpr const char* kClusters =
    "D3+Eb3+A3:16 | C3+Db3+G3:16 | Bb2+B2+F3:16 | D3+Ab3+A3:16 | C3+F#3+G3:16 | D3+Eb3+Bb3:16";

// The drone: two low saws a hair apart, their filter opening and closing a whole number of
// times round the loop, so it breathes across the joint too. It runs `overhang` samples past
// the loop, for the crossfade.
Mono droneBed(std::size_t loopFrames, std::size_t overhang) {
    const std::size_t frames = loopFrames + overhang;
    Mono out(frames);
    Oscillator a, b, c;
    Filter dark;
    Rng rng(31);
    for (std::size_t i = 0; i < frames; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(loopFrames);
        const double breath = 0.5 - 0.5 * std::cos(kTwoPi * 6 * u);
        const double raw = a.saw(36.71) + b.saw(36.9) + 0.7 * c.sine(18.35) + 0.1 * rng.bipolar();
        out[i] = static_cast<float>(0.15 * dark.low(raw, 90 + 260 * breath, 1.2));
    }
    return out;
}

// A high thin tone sliding about, like wet glass.
Mono whine(double seconds, double hz) {
    Mono out(samplesFor(seconds));
    Oscillator tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / seconds;
        const double f = hz * (1 + 0.03 * std::sin(kTwoPi * 0.7 * t) + 0.02 * u);
        out[i] =
            static_cast<float>(0.2 * tone.sine(f) * std::pow(std::sin(std::numbers::pi * u), 2));
    }
    return out;
}

}  // namespace

Stereo dramaHorror() {
    Loop loop(kBpm, kBeats);
    loop.addBed(droneBed(loop.length(), samplesFor(3)), 3, 1, 0);

    const Player strings =
        remembered([](double pitch, double seconds) { return pad(pitch, seconds, 0.6, 0.1); });
    loop.play(parseNotes(kClusters), 0, strings, 0.5, 0);

    Rng rng(99);
    for (double at : {0.0, 22.0, 41.0, 58.0, 77.0}) {
        loop.add(bell(rng.range(34, 38), 0.8), at, 0.35, rng.bipolar() * 0.5);
    }
    // The heartbeat comes and goes: two stretches of the loop.
    for (double at = 32; at < 48; at += 1.1) loop.add(heartbeat(0.9), at, 0.55, 0);
    for (double at = 64; at < 76; at += 0.95) loop.add(heartbeat(1.0), at, 0.6, 0);
    for (double at : {10.0, 36.0, 70.0, 88.0}) {
        loop.add(whine(7, rng.range(1800, 2600)), at, 0.18, rng.bipolar());
    }
    for (double at : {15.0, 51.0, 83.0}) {
        loop.add(sweptNoise(rng, 3.5, 120, 2400, 1.5, 0.9), at, 0.12, rng.bipolar() * 0.6);
    }
    return loop.mastered(0.7, 0.92);
}

}  // namespace assetgen::songs
