/*
 * Keeps one-shot timers as shared states and fires the due ones when update is told the game time.
 * Handles refer to a state weakly: a cancel merely marks it done, and the next update drops it
 * from the list. The times given to start and update must come from one clock, since due times are
 * absolute.
 */
#include "engine/timer.hpp"

#include <algorithm>

namespace engine {

struct TimerState {
    double due;
    std::uint64_t order;
    std::function<void()> action;
    LifeToken owner;
    bool done = false;

    bool pending() const { return !done && owner.alive(); }
};

void TimerHandle::cancel() {
    if (auto s = state_.lock()) s->done = true;
}

bool TimerHandle::isPending() const {
    auto s = state_.lock();
    return s && s->pending();
}

TimerHandle Timers::start(double delayMs, std::function<void()> action, double nowMs,
                          LifeToken owner) {
    auto state = std::make_shared<TimerState>(TimerState{nowMs + std::max(0.0, delayMs), ++counter_,
                                                         std::move(action), std::move(owner)});
    timers_.push_back(state);
    return TimerHandle(state);
}

void Timers::update(double nowMs) {
    constexpr double kEpsilon = 1e-6;
    // Only timers that exist now can fire in this frame; those they start wait for the next.
    std::vector<std::shared_ptr<TimerState>> due;
    for (const auto& t : timers_) {
        if (t->pending() && t->due <= nowMs + kEpsilon) due.push_back(t);
    }
    // Earliest due first, ties in the order they were started: timers due at 100, 100 and 50,
    // started in that order, fire third, first, second.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (const auto& t : due) {
        // Cancelled, or its owner gone, by a timer that fired before it.
        if (!t->pending()) continue;
        // Marked done before the action runs, so its handle already reads as not pending there.
        // The action may start timers, which grows timers_; the loop walks the separate due list
        // and is not disturbed.
        t->done = true;
        auto action = std::move(t->action);
        if (action) action();
    }
    std::erase_if(timers_, [](const auto& t) { return !t->pending(); });
}

std::optional<double> Timers::nextDue() const {
    std::optional<double> first;
    for (const auto& t : timers_) {
        if (t->pending() && (!first || t->due < *first)) first = t->due;
    }
    return first;
}

}  // namespace engine
