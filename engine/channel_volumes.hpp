#pragma once
// The volume of each audio channel, set at once or faded to a target in game time. One piece of
// bookkeeping for every Audio: the desktop mixer and the recording double.

#include <map>
#include <vector>

#include "engine/interfaces.hpp"

namespace engine {

class ChannelVolumes {
  public:
    void set(int channel, double volume);
    // From the channel's volume now to `volume` over `timeMs` (Audio::kDefaultFadeMs when
    // negative).
    void fade(int channel, double volume, double timeMs);
    // The volume at the last update's time; 1 for a channel never set.
    double volume(int channel) const;
    // Moves the clock on; answers the channels whose volume changed since the last update.
    std::vector<int> update(double nowMs);
    bool isFading() const { return !fades_.empty(); }

  private:
    struct Fade {
        double from, to, time, start;
    };
    std::map<int, double> levels_;
    std::map<int, Fade> fades_;
    std::vector<int> touched_;  // set or faded since the last update
    double now_ = 0;
};

}  // namespace engine
