#include "engine/frame_pacer.hpp"

#include <optional>

namespace engine {

void FramePacer::waitForNextFrame(Engine& engine, FrameWaits& waits, Pacing pacing) {
    std::int64_t now = waits.nowNs();
    if (next_ == 0 || now > next_ + 3 * kFrameNs) {
        next_ = now + kFrameNs;  // the first frame, or far behind: no rush to catch up
        return;
    }
    bool inputCame = false;
    for (;;) {
        // The frame to return for: the next one, unless nothing is due in it. Input may have
        // changed what is on the stage, so once it came the next frame is shown.
        std::optional<std::int64_t> due = engine.frameCount() + 1;
        if (pacing == Pacing::SleepWhileIdle && !inputCame) due = engine.nextDueFrame();
        const std::int64_t wakeAt =
            due ? next_ + (*due - engine.frameCount() - 1) * kFrameNs : FrameWaits::kForever;
        if (now >= wakeAt) break;
        const bool input = waits.sleepUntil(wakeAt);
        now = waits.nowNs();
        // The idle frames whose time has come, before the input that came after them.
        while ((!due || engine.frameCount() + 1 < *due) && now >= next_) {
            engine.advanceFrame();
            next_ += kFrameNs;
        }
        if (input) {
            inputCame = true;
            if (!waits.answerInput(engine)) return;
        }
    }
    next_ += kFrameNs;
}

}  // namespace engine
