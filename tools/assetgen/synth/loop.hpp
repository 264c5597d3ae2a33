#pragma once
// A song under construction, as one seamless loop. Its length is a whole number of beats, each
// a whole number of samples, so the loop point is exact. Whatever rings past the end wraps round
// into the start, and the room is run round the loop twice, so the last sample leads into the
// first as any other two samples do.

#include <cstddef>
#include <functional>
#include <vector>

#include "tools/assetgen/synth/dsp.hpp"
#include "tools/assetgen/synth/score.hpp"

namespace assetgen::synth {

// Renders one note: (MIDI pitch, seconds held) -> sound.
using Player = std::function<Mono(double pitch, double seconds)>;

// `pure`, a player whose note depends on its pitch and length alone (no seed that moves on), as a
// player that renders each different note once however often the song plays it: the very same
// samples, without working a repeated phrase out again.
Player remembered(Player pure);

class Loop {
  public:
    Loop(double bpm, int beats);

    std::size_t length() const { return mix_.frames(); }
    std::size_t sampleOf(double beat) const;
    double secondsOf(double beats) const;

    // Mixes a sound in at a beat; pan -1 (left) .. 1 (right).
    void add(const Mono& sound, double beat, double gain, double pan);
    // Plays a line of notes from `beat`; every note of a chord goes to the player.
    void play(const std::vector<Note>& notes, double beat, const Player& player, double gain,
              double pan);
    // Lays a long, shapeless sound (wind, a drone) under the whole loop. It must be longer than
    // the loop by `crossfadeSeconds`, and one shorter than the loop is refused
    // (std::invalid_argument); its overhang is faded into the start.
    void addBed(const Mono& longer, double crossfadeSeconds, double gain, double pan);

    // The finished loop: the room, a gentle limit, and a peak just under full scale.
    Stereo mastered(double roomWet, double roomSize) const;

  private:
    std::size_t beatSamples_;
    Stereo mix_;
};

// How far the joint of a loop jumps, against the root-mean-square step between neighbouring
// samples on either side of it: a seamless loop stays within a few; a cut is far above.
double seamRatio(const Stereo& loop);

}  // namespace assetgen::synth
