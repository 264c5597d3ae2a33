/*
 * Turns written music into timed notes. parseNotes cuts the text at spaces, newlines and bar
 * lines, splits each token at its colon, and hands every pitch of a chord to parsePitch. A running
 * beat gives each note its start, so timing depends on the order of the tokens alone.
 */
#include "tools/assetgen/synth/score.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

namespace assetgen::synth {

double parsePitch(std::string_view name) {
    // Semitones above C, indexed by letter from A, since an octave number changes at C and not at
    // A.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("not a pitch: " + std::string(name));
    }
    int step = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
        step += name[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    // The rest of the name must be one whole number; a missing octave or trailing text throws. A
    // minus sign is accepted, so "C-1" gives 0.
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    if (error != std::errc() || end != name.data() + name.size()) {
        throw std::invalid_argument("not a pitch: " + std::string(name));
    }
    // "A4" gives 12 * 5 + 9 = 69 and "Bb2" gives 36 + 10 = 46.
    return 12.0 * (octave + 1) + step;
}

std::vector<Note> parseNotes(std::string_view text) {
    std::vector<Note> line;
    double beat = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '|')) ++at;
        if (at >= text.size()) break;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '|') {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        at = end;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            throw std::invalid_argument("a note needs a length: " + std::string(token));
        }
        const std::string length(token.substr(colon + 1));
        std::size_t used = 0;
        const double beats = std::stod(length, &used);
        // stod stops at the first character it cannot use, so "1x" is caught by comparing the
        // count of characters read.
        if (used != length.size() || beats <= 0) {
            throw std::invalid_argument("bad length: " + std::string(token));
        }
        Note note{beat, beats, {}};
        const std::string_view pitches = token.substr(0, colon);
        // A rest keeps its pitch list empty but still moves the beat on.
        if (pitches != "-") {
            std::size_t from = 0;
            // With <=, an empty pitch, as in ":1" or "A4+:1", reaches parsePitch and throws
            // instead of being dropped.
            while (from <= pitches.size()) {
                const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                note.pitches.push_back(parsePitch(pitches.substr(from, plus - from)));
                from = plus + 1;
            }
        }
        line.push_back(note);
        beat += beats;
    }
    return line;
}

}  // namespace assetgen::synth
