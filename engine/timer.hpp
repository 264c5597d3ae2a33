#pragma once
// One-shot timers in game milliseconds. A timer fires in the first display frame whose time
// reaches its end, unless its owner has gone by then.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/life.hpp"

namespace engine {

struct TimerState;

class TimerHandle {
  public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}
    void cancel();
    bool isPending() const;

  private:
    std::weak_ptr<TimerState> state_;
};

class Timers {
  public:
    TimerHandle start(double delayMs, std::function<void()> action, double nowMs, LifeToken owner);
    void update(double nowMs);
    // The game time at which the first pending timer is due, if any is.
    std::optional<double> nextDue() const;

  private:
    std::vector<std::shared_ptr<TimerState>> timers_;
    std::uint64_t counter_ = 0;
};

}  // namespace engine
