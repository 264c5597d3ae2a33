// A remembered player renders each different note once, and the song comes out as it would from
// the player itself.

#include <gtest/gtest.h>

#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/loop.hpp"
#include "tools/assetgen/synth/score.hpp"

namespace {

using assetgen::synth::Loop;
using assetgen::synth::Player;

TEST(Loop, ARememberedPlayerRendersEachNoteOnceAndMixesTheSameSong) {
    // Repeated notes, a chord sharing a pitch with the line, and one pitch at two lengths.
    const auto notes = assetgen::synth::parseNotes("C3:1 C3:1 E3:0.5 C3+G3:1 | C3:2 G3:1 C3:1");
    int rendered = 0;
    const Player reed = [&rendered](double pitch, double seconds) {
        ++rendered;
        return assetgen::synth::reed(pitch, seconds, 0.7);
    };
    Loop plain(120, 16), remembering(120, 16);
    plain.play(notes, 0, reed, 0.8, -0.2);
    plain.play(notes, 8, reed, 0.8, -0.2);
    const int everyNote = rendered;
    rendered = 0;
    const Player once = assetgen::synth::remembered(reed);
    remembering.play(notes, 0, once, 0.8, -0.2);
    remembering.play(notes, 8, once, 0.8, -0.2);

    EXPECT_EQ(everyNote, 16);
    EXPECT_EQ(rendered, 4);  // C3 for a beat and for two, E3 for half a beat, G3 for one
    const auto a = plain.mastered(0.3, 0.5), b = remembering.mastered(0.3, 0.5);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
}

}  // namespace
