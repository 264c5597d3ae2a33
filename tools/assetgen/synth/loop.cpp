/*
 * Mixes notes and beds into a stereo buffer whose length is fixed at construction. play asks a
 * Player for each pitch and passes the sound to add, which wraps it round the buffer; addBed first
 * folds a long sound to loop length, then uses add too. mastered works on a copy, so the mix can
 * still be added to afterwards. seamRatio measures the joint of a finished loop.
 */
#include "tools/assetgen/synth/loop.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace assetgen::synth {

Player remembered(Player pure) {
    // Shared, because a std::function can be copied: all copies of the player then use one store
    // of notes, which lives as long as any of them.
    auto notes = std::make_shared<std::map<std::pair<double, double>, Mono>>();
    return [pure = std::move(pure), notes](double pitch, double seconds) {
        // The match is on exact doubles, which works because equal beat counts give identical
        // seconds.
        auto found = notes->find({pitch, seconds});
        if (found == notes->end()) {
            found = notes->emplace(std::pair(pitch, seconds), pure(pitch, seconds)).first;
        }
        return found->second;
    };
}

// The beat is rounded before it is multiplied, so beats never drift off the grid: if kRate were
// 44100, 130 bpm would give 20354 samples rather than 20353.85. `beats` must be at least 1, since
// add divides by the length.
Loop::Loop(double bpm, int beats)
    : beatSamples_(static_cast<std::size_t>(std::lround(60.0 * kRate / bpm))),
      mix_(beatSamples_ * static_cast<std::size_t>(beats)) {}

// `beat` must not be negative, as the result is unsigned.
std::size_t Loop::sampleOf(double beat) const {
    return static_cast<std::size_t>(std::lround(beat * static_cast<double>(beatSamples_)));
}

double Loop::secondsOf(double beats) const {
    return beats * static_cast<double>(beatSamples_) / kRate;
}

void Loop::add(const Mono& sound, double beat, double gain, double pan) {
    // Equal-power panning: -1 gives angle 0, all left; 0 gives about 0.707 on both sides, so the
    // loudness holds as a sound moves across.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double left = gain * std::cos(angle), right = gain * std::sin(angle);
    // A beat past the end wraps too: beat 17 of a 16-beat loop lands on beat 1.
    std::size_t at = sampleOf(beat) % length();
    for (float s : sound) {
        mix_.left[at] += static_cast<float>(s * left);
        mix_.right[at] += static_cast<float>(s * right);
        if (++at == length()) at = 0;
    }
}

void Loop::play(const std::vector<Note>& notes, double beat, const Player& player, double gain,
                double pan) {
    for (const Note& note : notes) {
        // A note without pitches adds nothing and so acts as a rest.
        for (double pitch : note.pitches) {
            add(player(pitch, secondsOf(note.beats)), beat + note.beat, gain, pan);
        }
    }
}

void Loop::addBed(const Mono& longer, double crossfadeSeconds, double gain, double pan) {
    const std::size_t fade = samplesFor(crossfadeSeconds);
    if (longer.size() < length()) {
        // It would be copied from past its end.
        throw std::invalid_argument("a bed must be longer than its loop");
    }
    Mono bed(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(length()));
    // Equal-power fade: the overhang comes in as the start goes out, so the level stays even.
    for (std::size_t i = 0; i < fade && length() + i < longer.size(); ++i) {
        const double u = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        const double in = std::sin(u * std::numbers::pi / 2),
                     out = std::cos(u * std::numbers::pi / 2);
        bed[i] = static_cast<float>(bed[i] * in + longer[length() + i] * out);
    }
    add(bed, 0, gain, pan);
}

Stereo Loop::mastered(double roomWet, double roomSize) const {
    Stereo out(length());
    Room left(roomSize, 0.45, 0), right(roomSize, 0.45, 1);
    // The first time round only fills the room; the second is kept.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < length(); ++i) {
            // Both rooms hear the same mono sum; the dry signal alone keeps the panning.
            const double mono = 0.5 * (mix_.left[i] + mix_.right[i]);
            const double wetL = left.process(mono), wetR = right.process(mono);
            if (pass == 1) {
                out.left[i] = static_cast<float>(mix_.left[i] + roomWet * wetL);
                out.right[i] = static_cast<float>(mix_.right[i] + roomWet * wetR);
            }
        }
    }
    double peak = std::max(peakOf(out.left), peakOf(out.right));
    // Silence leaves here, before the divisions by the peak.
    if (peak <= 0) return out;
    // A soft knee on the loudest hits, then everything just under full scale.
    constexpr double kDrive = 1.4;
    for (Mono* side : {&out.left, &out.right}) {
        // One peak serves both sides, which keeps their balance. The loudest sample becomes
        // tanh(1.4), about 0.89, and one at half the peak about 0.60, so quiet parts gain on loud
        // ones. The peak is then measured again for the final scaling.
        for (float& s : *side) s = static_cast<float>(std::tanh(kDrive * s / peak));
    }
    peak = std::max(peakOf(out.left), peakOf(out.right));
    for (Mono* side : {&out.left, &out.right}) {
        for (float& s : *side) s = static_cast<float>(s * 0.89 / peak);
    }
    return out;
}

double seamRatio(const Stereo& loop) {
    const std::size_t n = loop.frames();
    // At most half the loop, so the stretches at the two ends do not overlap; under 4 frames there
    // is too little to compare.
    const std::size_t near = std::min<std::size_t>(2048, n / 2);
    if (near < 2) return 0;
    double ratio = 0;
    for (const Mono* side : {&loop.left, &loop.right}) {
        const Mono& x = *side;
        double sum = 0;
        for (std::size_t i = 1; i < near; ++i) {
            // Steps inside each end only; the joint itself is left out so that a cut cannot raise
            // its own yardstick.
            sum += std::pow(x[i] - x[i - 1], 2) + std::pow(x[n - i] - x[n - i - 1], 2);
        }
        const double typical = std::sqrt(sum / (2.0 * static_cast<double>(near - 1)));
        const double jump = std::abs(x[0] - x[n - 1]);
        // The worse side counts, and a flat one is skipped to avoid dividing by zero.
        if (typical > 0) ratio = std::max(ratio, jump / typical);
    }
    return ratio;
}

}  // namespace assetgen::synth
