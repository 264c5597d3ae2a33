#pragma once
// Holds the game clock to the display's 60 frames a second of real time. After a frame has been
// shown it waits for the next frame's time, handing input to the engine as it comes. Asked to,
// it sleeps through the frames in which nothing is due (Engine::nextDueFrame) instead of waking
// for each: the frames that passed are run when it wakes, before the input that woke it, so
// every frame still comes in order with its own time and a timer fires in the frame it always
// did; only their drawing is left out, which would have shown nothing new.

#include <cstdint>

#include "engine/engine.hpp"

namespace engine {

// What the pacer needs of the platform.
class FrameWaits {
  public:
    virtual ~FrameWaits() = default;
    // A monotonic clock, in nanoseconds.
    virtual std::int64_t nowNs() = 0;
    // Sleeps until the clock reaches `deadlineNs` (kForever: no deadline) or input comes,
    // whichever is first; true when input came.
    virtual bool sleepUntil(std::int64_t deadlineNs) = 0;
    // Hands the input that came to the engine; false once the game should quit.
    virtual bool answerInput(Engine& engine) = 0;

    static constexpr std::int64_t kForever = INT64_MAX;
};

enum class Pacing {
    EveryFrame,      // wakes for every frame: the caller runs the frames (a robot script)
    SleepWhileIdle,  // sleeps through the frames in which nothing is due, and runs them
};

class FramePacer {
  public:
    static constexpr std::int64_t kFrameNs = 1'000'000'000 / kFramesPerSecond;

    // Called after each frame the caller runs and shows; returns at the time of the next one
    // (early once the game should quit).
    void waitForNextFrame(Engine& engine, FrameWaits& waits, Pacing pacing);

  private:
    std::int64_t next_ = 0;  // when the frame after the engine's current one is due; 0 at first
};

}  // namespace engine
