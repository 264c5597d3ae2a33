#pragma once
// Melodies and chords written as text, one token a note: "A4:1" (pitch and length in beats),
// "F#3:0.5", "Bb2:2", a chord "A3+C4+E4:3", a rest "-:1". Bar lines "|" are for the reader.

#include <string_view>
#include <vector>

namespace assetgen::synth {

struct Note {
    double beat;                  // from the start of the line
    double beats;                 // how long it is held
    std::vector<double> pitches;  // MIDI numbers; a chord has several
};

// Throws std::invalid_argument on a token it cannot read.
std::vector<Note> parseNotes(std::string_view text);
double parsePitch(std::string_view name);  // "C4" is 60

}  // namespace assetgen::synth
