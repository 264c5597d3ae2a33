#pragma once
// The players of our songs. Each renders one note (a MIDI pitch held for `seconds`, at a
// loudness 0..1) as a mono sound that includes its own natural release.

#include <cstdint>

#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::synth {

Mono musicBox(double pitch, double velocity);                   // a plucked steel tine
Mono softPiano(double pitch, double seconds, double velocity);  // felt-damped hammers
Mono pluck(double pitch, double seconds, double velocity, double brightness,
           std::uint64_t seed);                                              // a string, plucked
Mono pad(double pitch, double seconds, double velocity, double brightness);  // slow strings
Mono bass(double pitch, double seconds, double velocity);                    // round and short
Mono reed(double pitch, double seconds, double velocity);  // a hollow clarinet-like voice
Mono flute(double pitch, double seconds, double velocity, std::uint64_t seed);
Mono choir(double pitch, double seconds, double velocity);     // voices on "ah"
Mono bowedLow(double pitch, double seconds, double velocity);  // a short bite of low strings
Mono bell(double pitch, double velocity);                      // a heavy, inharmonic bell

// Percussion.
Mono kick(double velocity);
Mono taiko(double pitch, double velocity, std::uint64_t seed);
Mono tick(double velocity, std::uint64_t seed);  // a closed, dry hi-hat
Mono heartbeat(double velocity);                 // lub-dub, felt more than heard
Mono birdCall(double velocity, std::uint64_t seed);

}  // namespace assetgen::synth
