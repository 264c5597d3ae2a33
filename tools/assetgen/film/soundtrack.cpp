/*
 * Sums mono sounds into a stereo mix of fixed length, then renders a finished copy with a room and
 * a set level. mastered leaves the mix itself as it was, so more sounds can be added afterwards.
 */
#include "tools/assetgen/film/soundtrack.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::film {

using namespace synth;

void Soundtrack::add(const Mono& sound, double at, double gain, double pan) {
    // Equal power panning: pan 0 gives an angle of pi/4, so about 0.707 of the sound on each side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const std::size_t start = samplesFor(std::max(0.0, at));
    for (std::size_t i = 0; i < sound.size() && start + i < mix_.frames(); ++i) {
        mix_.left[start + i] += static_cast<float>(sound[i] * gain * std::cos(angle));
        mix_.right[start + i] += static_cast<float>(sound[i] * gain * std::sin(angle));
    }
}

Stereo Soundtrack::mastered(double roomWet, double roomSize) const {
    Stereo out(mix_.frames());
    Room left(roomSize, 0.45, 0), right(roomSize, 0.45, 1);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double mono = 0.5 * (mix_.left[i] + mix_.right[i]);
        out.left[i] = static_cast<float>(mix_.left[i] + roomWet * left.process(mono));
        out.right[i] = static_cast<float>(mix_.right[i] + roomWet * right.process(mono));
    }
    const double peak = std::max(peakOf(out.left), peakOf(out.right));
    // A silent mix has no peak to scale from; gain 0 avoids dividing by zero.
    const double gain = peak > 0 ? 0.89 / peak : 0;
    for (Mono* side : {&out.left, &out.right}) {
        for (float& s : *side) s = static_cast<float>(s * gain);
        fadeEdges(*side, 0.01, 0.3);
    }
    return out;
}

}  // namespace assetgen::film
