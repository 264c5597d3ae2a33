// The title theme: a slow waltz on a music box in A minor, found in a dusty attic. A soft piano
// keeps the waltz, strings hold the chords, and now and then the floorboards creak.

#include "tools/assetgen/songs.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/loop.hpp"
#include "tools/assetgen/synth/parts.hpp"

namespace assetgen::songs {

using namespace synth;

namespace {

constexpr double kBpm = 72;
constexpr int kBar = 3;

// Four phrases of eight bars: the tune, the tune over the waltz, the answer, the tune an octave
// up; then round again.
constexpr const char* kTune =
    "A4:1 C5:1 E5:1 | F5:2 E5:1 | G5:1 E5:1 C5:1 | B4:2 G#4:1 |"
    "A4:1 C5:1 E5:1 | F5:1 A5:1 F5:1 | E5:1 D5:1 B4:1 | E5:3";
constexpr const char* kAnswer =
    "C5:1 F5:1 A5:1 | B5:2 G5:1 | G5:1 E5:1 B4:1 | C5:2 A4:1 |"
    "D5:1 F5:1 A5:1 | C6:2 A5:1 | B5:1 F5:1 D5:1 | G#5:2 E5:1";
constexpr const char* kChords =
    "A3+C4+E4:3 | F3+A3+C4:3 | C3+E3+G3:3 | E3+G#3+B3:3 |"
    "A3+C4+E4:3 | D3+F3+A3:3 | E3+G#3+D4:3 | E3+G#3+B3:3 |"
    "F3+A3+C4:3 | G3+B3+D4:3 | E3+G3+B3:3 | A3+C4+E4:3 |"
    "D3+F3+A3:3 | A3+C4+E4:3 | B2+D3+F3:3 | E3+G#3+B3:3";

}  // namespace

Stereo hidingAttic() {
    Loop loop(kBpm, 32 * kBar);
    const auto tune = parseNotes(kTune);
    const auto answer = parseNotes(kAnswer);
    const auto chords = parseNotes(kChords);
    const Player box = remembered([](double pitch, double) { return musicBox(pitch, 0.8); });
    const Player boxHigh =
        remembered([](double pitch, double) { return musicBox(pitch + 12, 0.5); });
    const Player strings =
        remembered([](double pitch, double seconds) { return pad(pitch, seconds, 0.5, 0.2); });

    loop.play(tune, 0, box, 0.9, -0.15);
    loop.play(tune, 8 * kBar, box, 0.9, -0.15);
    loop.play(answer, 16 * kBar, box, 0.9, -0.15);
    loop.play(tune, 24 * kBar, box, 0.7, -0.15);
    loop.play(tune, 24 * kBar, boxHigh, 0.45, 0.3);

    // The strings hold the chords all through; the piano's waltz joins after the opening phrase.
    loop.play(chords, 0, strings, 0.45, 0.2);
    loop.play(chords, 16 * kBar, strings, 0.45, 0.2);
    const Player piano =
        remembered([](double pitch, double seconds) { return softPiano(pitch, seconds, 0.6); });
    const Player softly =
        remembered([](double pitch, double seconds) { return softPiano(pitch, seconds, 0.35); });
    int bar = 0;
    for (const Note& chord : chords) {
        for (int pass : {0, 1}) {
            const double at = (pass * 16 + bar) * kBar;
            if (pass == 0 && bar < 8) continue;  // the opening phrase is the box alone
            loop.add(piano(chord.pitches[0] - 12, 0.7), at, 0.8, 0.05);
            for (int beat : {1, 2}) {
                for (std::size_t v = 1; v < chord.pitches.size(); ++v) {
                    loop.add(softly(chord.pitches[v], 0.35), at + beat, 0.5, 0.1);
                }
            }
        }
        ++bar;
    }

    Rng rng(77);
    for (double at : {13.5, 40.0, 61.0, 85.5}) {
        loop.add(creak(rng, 0.9, 14, 30, 520), at, 0.06, rng.bipolar() * 0.7);
    }
    loop.addBed(wind(rng, loop.secondsOf(32 * kBar) + 4, 0.05), 4, 1, 0);
    return loop.mastered(0.55, 0.8);
}

}  // namespace assetgen::songs
