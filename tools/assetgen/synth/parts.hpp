#pragma once
// The pieces most of our effects are built from: a struck body ringing in its modes, a thud, a
// click, a creak, filtered noise. Each returns a mono sound starting at its first sample.

#include <cstdint>
#include <vector>

#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::synth {

struct Mode {
    double hz;
    double gain;
    double decay;  // seconds to fall to 1/e
};

// A body ringing in its modes after a strike.
Mono ring(const std::vector<Mode>& modes, double seconds, double attack = 0.0005);
// A soft heavy blow: a sine falling from `fromHz` to `toHz`, with a puff of low noise.
Mono thud(Rng& rng, double fromHz, double toHz, double decay, double seconds);
// A short tick of a hard small thing (a latch, a tooth of a ratchet).
Mono click(Rng& rng, double toneHz, double decay);
// Wood or a hinge under strain: stick-slip pulses at a rate that wanders between `lowRate` and
// `highRate` a second, through the resonances of the body.
Mono creak(Rng& rng, double seconds, double lowRate, double highRate, double toneHz);
// Noise through a band-pass whose centre moves from `fromHz` to `toHz` (exponentially), shaped
// by a bell-like swell peaking at `peakAt` (0..1 of the length).
Mono sweptNoise(Rng& rng, double seconds, double fromHz, double toHz, double q, double peakAt);
// Grains of noise crowding at the start and thinning out: soil, gravel, splinters.
Mono crunch(Rng& rng, double seconds, int grains, double toneHz, double q);
// A long stretch of wind: noise whose band and strength rise and fall in gusts.
Mono wind(Rng& rng, double seconds, double strength);
// Drops and bubbles: short rising sine chirps scattered over the length.
Mono droplets(Rng& rng, double seconds, int count, double lowHz, double highHz);

// Passes a sound through a room and mixes the reverberation back in.
Mono withRoom(const Mono& dry, double wet, double size, double tailSeconds);

}  // namespace assetgen::synth
