// The forest trail: a harp turning over slow chords in E minor, a lonely flute, wind in the
// trees and a far-off bird, never quite at ease.

#include "tools/assetgen/songs.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/loop.hpp"
#include "tools/assetgen/synth/parts.hpp"

namespace assetgen::songs {

using namespace synth;

namespace {

constexpr double kBpm = 80;
constexpr int kBar = 4;

// One chord a bar, as the harp spells it upwards and back.
constexpr const char* kChords =
    "E3+B3+D4+F#4+G4:4 | C3+G3+B3+E4+G4:4 | D3+A3+B3+F#4+A4:4 | E3+B3+E4+G4+B4:4 |"
    "A2+E3+G3+C4+E4:4 | C3+G3+B3+E4+G4:4 | B2+F#3+A3+D4+F#4:4 | E3+B3+D4+G4+B4:4";
constexpr const char* kFlute =
    "B4:2 A4:1 G4:1 | E4:3 -:1 | F#4:1.5 G4:0.5 A4:2 | B4:3 -:1 |"
    "C5:2 B4:1 A4:1 | G4:2 E4:2 | F#4:1 A4:1 D5:1 C#5:1 | B4:4 |"
    "E5:2 D5:1 B4:1 | G4:3 -:1 | A4:1.5 B4:0.5 D5:2 | E5:3 -:1 |"
    "C5:1 B4:1 A4:1 G4:1 | E4:2 G4:2 | F#4:1.5 E4:0.5 D#4:2 | E4:4";

}  // namespace

Stereo forestTrail() {
    constexpr int kBars = 32;
    Loop loop(kBpm, kBars * kBar);
    const auto chords = parseNotes(kChords);
    std::uint64_t seed = 100;
    const Player strings =
        remembered([](double pitch, double seconds) { return pad(pitch, seconds, 0.35, 0.15); });
    for (int bar = 0; bar < kBars; ++bar) {
        const Note& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        // Up the chord in eighths and back down: 1 2 3 4 5 4 3 2.
        constexpr int kOrder[] = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double pitch = chord.pitches[static_cast<std::size_t>(kOrder[eighth])];
            loop.add(pluck(pitch, 1.2, 0.55, 0.35, ++seed), bar * kBar + eighth * 0.5, 0.6,
                     -0.4 + 0.1 * kOrder[eighth]);
        }
        loop.add(strings(chord.pitches[0], loop.secondsOf(kBar)), bar * kBar, 0.5, 0);
    }
    const Player blown = [&seed](double pitch, double seconds) {
        return flute(pitch, seconds, 0.7, ++seed);
    };
    loop.play(parseNotes(kFlute), 8 * kBar, blown, 0.35, 0.25);

    Rng rng(4242);
    for (int call = 0; call < 9; ++call) {
        loop.add(birdCall(rng.range(0.4, 0.8), ++seed), rng.range(0, kBars * kBar), 0.25,
                 rng.bipolar());
    }
    const double seconds = loop.secondsOf(kBars * kBar);
    loop.addBed(wind(rng, seconds + 5, 0.12), 5, 1, -0.3);
    loop.addBed(wind(rng, seconds + 5, 0.12), 5, 1, 0.3);
    return loop.mastered(0.45, 0.75);
}

}  // namespace assetgen::songs
