#pragma once
// A film's soundtrack under construction: sounds placed at times, then a room and a level.

#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::film {

class Soundtrack {
  public:
    explicit Soundtrack(double seconds) : mix_(synth::samplesFor(seconds)) {}

    // Mixes a sound in at `at` seconds; pan -1 (left) .. 1 (right). What runs past the end is cut.
    void add(const synth::Mono& sound, double at, double gain, double pan = 0);

    // The room, the level just under full scale, and a short fade at the very end.
    synth::Stereo mastered(double roomWet, double roomSize) const;

  private:
    synth::Stereo mix_;
};

}  // namespace assetgen::film
