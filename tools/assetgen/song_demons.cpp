// The demons' theme: war drums, a driving ostinato of low strings in C phrygian, a choir on
// dark chords and a bell marking the bars.

#include "tools/assetgen/songs.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/loop.hpp"

namespace assetgen::songs {

using namespace synth;

namespace {

constexpr double kBpm = 120;
constexpr int kBar = 4;

// Two bars of eighths, over and over.
constexpr const char* kOstinato =
    "C2:0.5 C2:0.5 C3:0.5 C2:0.5 Db2:0.5 C2:0.5 G2:0.5 C2:0.5 |"
    "C2:0.5 C2:0.5 Eb2:0.5 C2:0.5 F#2:0.5 G2:0.5 Db2:0.5 C2:0.5";
// One chord each two bars.
constexpr const char* kChoir = "C4+Eb4+G4:8 | Db4+F4+Ab4:8 | Bb3+Db4+F4:8 | G3+B3+D4:8";
// The drums of one bar: big drum on 1 and 3, smaller on the off-beats, a fill at the end.
constexpr double kBigDrum[] = {0, 2, 2.5};
constexpr double kSmallDrum[] = {1, 1.5, 3, 3.5, 3.75};

}  // namespace

Stereo demons() {
    // Intro (drums), ostinato, with choir, breakdown (choir and bell), full, ostinato, outro.
    constexpr int kBars = 4 + 8 + 8 + 8 + 8 + 8 + 4;
    Loop loop(kBpm, kBars * kBar);
    const auto ostinato = parseNotes(kOstinato);
    const auto choirChords = parseNotes(kChoir);
    const Player strings = remembered(
        [](double pitch, double seconds) { return bowedLow(pitch, seconds * 0.8, 0.9); });
    const Player voices =
        remembered([](double pitch, double seconds) { return choir(pitch, seconds, 0.8); });

    const Player bells = remembered([](double pitch, double) { return bell(pitch, 0.7); });

    std::uint64_t seed = 500;
    for (int bar = 0; bar < kBars; ++bar) {
        const bool breakdown = bar >= 20 && bar < 28;
        const double at = bar * kBar;
        if (!breakdown) {
            for (double beat : kBigDrum) loop.add(taiko(36, 0.9, ++seed), at + beat, 0.7, -0.1);
            for (double beat : kSmallDrum) {
                loop.add(taiko(45, 0.5, ++seed), at + beat, 0.45, 0.25);
            }
        }
        if (bar >= 4 && bar < 40 && !breakdown && bar % 2 == 0) {
            loop.play(ostinato, at, strings, 0.55, 0);
        }
        if (bar >= 12 && bar < 36 && bar % 8 == 4) loop.play(choirChords, at, voices, 0.3, 0);
        if (bar >= 20 && bar < 36 && bar % 2 == 0) loop.add(bells(48, 0), at, 0.3, 0.4);
    }
    return loop.mastered(0.4, 0.7);
}

}  // namespace assetgen::songs
