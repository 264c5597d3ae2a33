/*
 * Holds each channel's volume as a settled level or as a running fade, worked out from the time
 * last given to update. The caller applies the channels that update returns: those touched since
 * the last call and those still fading.
 */
#include "engine/channel_volumes.hpp"

#include <algorithm>

namespace engine {

void ChannelVolumes::set(int channel, double volume) {
    fades_.erase(channel);
    levels_[channel] = std::clamp(volume, 0.0, 1.0);
    touched_.push_back(channel);
}

void ChannelVolumes::fade(int channel, double volume, double timeMs) {
    const double from = this->volume(channel);  // before the fade replaces any running one
    const double time = timeMs < 0 ? Audio::kDefaultFadeMs : timeMs;
    fades_[channel] = Fade{from, std::clamp(volume, 0.0, 1.0), time, now_};
    levels_[channel] = from;
    touched_.push_back(channel);
}

double ChannelVolumes::volume(int channel) const {
    if (auto f = fades_.find(channel); f != fades_.end()) {
        const Fade& fade = f->second;
        const double k =
            fade.time <= 0 ? 1.0 : std::clamp((now_ - fade.start) / fade.time, 0.0, 1.0);
        // A fade from 1 to 0.2 over 400 ms stands at 1 - 0.8 * 0.25 = 0.8 after 100 ms.
        return fade.from + (fade.to - fade.from) * k;
    }
    auto level = levels_.find(channel);
    return level == levels_.end() ? 1.0 : level->second;
}

std::vector<int> ChannelVolumes::update(double nowMs) {
    now_ = nowMs;
    std::vector<int> changed = std::move(touched_);
    touched_.clear();
    for (auto it = fades_.begin(); it != fades_.end();) {
        changed.push_back(it->first);
        const Fade& f = it->second;
        // The tolerance ends a fade that falls short only by rounding. The target must be stored
        // before the fade goes, as volume then reads levels_.
        if (f.time <= 0 || now_ - f.start >= f.time - 1e-6) {
            levels_[it->first] = f.to;
            it = fades_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

}  // namespace engine
