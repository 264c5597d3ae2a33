// Breakfast and Ian's theme: a sneaking tune in D minor, plucked, over a tiptoeing pizzicato
// bass and dry ticks, with a reed taking the tune on its second time round.

#include "tools/assetgen/songs.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/loop.hpp"

namespace assetgen::songs {

using namespace synth;

namespace {

constexpr double kBpm = 104;
constexpr int kBar = 4;

constexpr const char* kTune =
    "D4:0.5 -:0.5 F4:0.5 -:0.5 A4:0.5 G#4:0.5 A4:1 | D5:0.5 C5:0.5 A4:0.5 F4:0.5 E4:1 -:1 |"
    "G4:0.5 -:0.5 Bb4:0.5 -:0.5 D5:0.5 C#5:0.5 D5:1 | E5:0.5 D5:0.5 C#5:0.5 A4:0.5 E4:1 -:1 |"
    "D4:0.5 -:0.5 F4:0.5 -:0.5 A4:0.5 G#4:0.5 A4:1 | Bb4:0.5 A4:0.5 G4:0.5 F4:0.5 D5:1 -:1 |"
    "G4:0.5 Bb4:0.5 E4:0.5 G4:0.5 C#4:0.5 E4:0.5 A4:1 | D4:2 -:2";
constexpr const char* kBridge =
    "F4:1 A4:1 C5:1.5 A4:0.5 | Bb4:1 G4:1 D4:2 | E4:1 G4:1 Bb4:1.5 G4:0.5 | A4:1 E4:1 C#4:2 |"
    "D4:1 F4:1 A4:1.5 D5:0.5 | C5:1 Bb4:1 A4:1 G4:1 | F4:0.5 E4:0.5 D4:0.5 E4:0.5 F4:1 G4:1 |"
    "A4:3 -:1";
// The bass's root for each bar of the tune, then of the bridge.
constexpr const char* kRoots =
    "D2:1 D2:1 G2:1 A1:1 D2:1 Bb1:1 G2:1 D2:1 | F2:1 G2:1 C2:1 A1:1 D2:1 C2:1 Bb1:1 A1:1";

}  // namespace

Stereo graveRobber() {
    // Intro of four bars, the tune, the tune on the reed, the bridge, the tune again.
    constexpr int kBars = 4 + 8 + 8 + 8 + 8;
    Loop loop(kBpm, kBars * kBar);
    const auto tune = parseNotes(kTune);
    const auto bridge = parseNotes(kBridge);
    std::uint64_t seed = 1;
    const Player plucked = [&seed](double pitch, double seconds) {
        return pluck(pitch, std::min(seconds, 0.3), 0.8, 0.55, ++seed);
    };
    const Player clarinet =
        remembered([](double pitch, double seconds) { return reed(pitch, seconds * 0.9, 0.7); });

    loop.play(tune, 4 * kBar, plucked, 0.8, -0.2);
    loop.play(tune, 12 * kBar, clarinet, 0.7, 0.15);
    loop.play(tune, 12 * kBar, plucked, 0.35, -0.3);
    loop.play(bridge, 20 * kBar, clarinet, 0.6, 0.15);
    loop.play(bridge, 20 * kBar, plucked, 0.45, -0.2);
    loop.play(tune, 28 * kBar, plucked, 0.8, -0.2);

    const auto roots = parseNotes(kRoots);
    for (int bar = 0; bar < kBars; ++bar) {
        // Each bar: root, fifth, octave, fifth, tiptoed.
        const double root =
            roots[static_cast<std::size_t>(bar) % 8 + (bar >= 20 && bar < 28 ? 8 : 0)].pitches[0];
        const double steps[] = {0, 7, 12, 7};
        for (int beat = 0; beat < kBar; ++beat) {
            loop.add(pluck(root + steps[beat], 0.18, 0.9, 0.3, ++seed), bar * kBar + beat, 0.9,
                     0.0);
        }
        for (int half = 0; half < 2 * kBar; ++half) {
            const double velocity = half % 2 == 1 ? 0.35 : 0.15;
            loop.add(tick(velocity, ++seed), bar * kBar + half * 0.5, 0.5, 0.35);
        }
        if (bar >= 4) {
            loop.add(kick(0.5), bar * kBar, 0.6, 0);
            loop.add(kick(0.35), bar * kBar + 2, 0.6, 0);
        }
    }
    return loop.mastered(0.3, 0.5);
}

}  // namespace assetgen::songs
