/*
 * Plays a tree of steps by passing along what comes next: begin picks the helper for a step's kind
 * and hands it a callback to run once that step has ended. A sequence's callback begins the next
 * index, a together's counts its branches down, and delays and animations leave theirs with the
 * engine's timers and tweens. Those callbacks share one TimelineState and keep it alive; it owns
 * the steps they refer to, while handles hold it weakly.
 */
#include "engine/timeline.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

Step sequence(std::vector<Step> steps) {
    return {.kind = Step::Kind::Sequence, .steps = std::move(steps)};
}

Step together(std::vector<Step> steps) {
    return {.kind = Step::Kind::Together, .steps = std::move(steps)};
}

Step delay(double ms) {
    return {.kind = Step::Kind::Delay, .ms = ms};
}

Step call(std::function<void()> action) {
    return {.kind = Step::Kind::Call, .action = std::move(action)};
}

Step animate(Node& node, const TweenTo& to, TweenOptions options) {
    return {.kind = Step::Kind::Animate,
            .node = Watched<Node>(node),
            .to = to,
            .options = std::move(options)};
}

// What a timeline in play shares between its steps: the steps themselves, and the timers and
// tweens under way, for a cancel.
struct TimelineState {
    Engine& engine;
    Step timeline;
    LifeToken owner;
    bool cancelled = false;
    std::vector<TimerHandle> timers;
    std::vector<TweenHandle> tweens;

    bool goesOn() const { return !cancelled && owner.alive(); }
};

void TimelineHandle::cancel() {
    auto state = state_.lock();
    if (!state) return;
    // The flag keeps further steps from beginning; the handles below stop the timers and tweens
    // already under way.
    state->cancelled = true;
    for (TimerHandle& timer : state->timers) timer.cancel();
    for (TweenHandle& tween : state->tweens) tween.cancel();
}

namespace {

using Run = std::shared_ptr<TimelineState>;
using Then = std::function<void()>;

void begin(const Run& run, const Step& step, Then then);

// The callback refers to the sequence inside run->timeline, so it captures run as well to keep
// that alive. For a call, a delay of 500 and a call, index 1 begins as soon as the first action
// returns, index 2 when the timer fires, and index 3 equals the size, so then runs.
void beginFrom(const Run& run, const Step& sequence, std::size_t index, Then then) {
    if (index == sequence.steps.size()) {
        then();
        return;
    }
    begin(run, sequence.steps[index], [run, &sequence, index, then = std::move(then)] {
        beginFrom(run, sequence, index + 1, then);
    });
}

void beginAll(const Run& run, const Step& together, Then then) {
    if (together.steps.empty()) {
        then();
        return;
    }
    // Set to the full count before any branch begins, because a branch may end inside begin. With
    // a call and a delay of 300 the count drops from 2 to 1 within the loop, and to 0 when the
    // timer fires.
    auto waiting = std::make_shared<std::size_t>(together.steps.size());
    for (const Step& branch : together.steps) {
        begin(run, branch, [waiting, then] {
            if (--*waiting == 0) then();
        });
    }
}

void wait(const Run& run, double ms, Then then) {
    // Goes on directly: a timer started while timers are firing would wait for the next frame.
    if (ms <= 0) {
        then();
        return;
    }
    // Drops spent handles, so a long timeline does not pile them up.
    std::erase_if(run->timers, [](const TimerHandle& h) { return !h.isPending(); });
    run->timers.push_back(run->engine.after(ms, std::move(then), run->owner));
}

void tween(const Run& run, const Step& step, Then then) {
    Node* node = step.node.get();
    if (node == nullptr) {
        then();
        return;
    }
    TweenOptions options = step.options;
    // Wraps the step's own completion so that it runs first; if it cancels the timeline, the check
    // in begin's callback holds back the next step.
    options.onComplete = [own = std::move(options.onComplete), then = std::move(then)] {
        if (own) own();
        then();
    };
    std::erase_if(run->tweens, [](const TweenHandle& h) { return !h.isActive(); });
    run->tweens.push_back(run->engine.tween(*node, step.to, std::move(options), run->owner));
}

void begin(const Run& run, const Step& step, Then then) {
    if (!run->goesOn()) return;
    // What ends a step may have ended the owner or the timeline: nothing after it begins then.
    Then next = [run, then = std::move(then)] {
        if (run->goesOn()) then();
    };
    switch (step.kind) {
        case Step::Kind::Sequence:
            beginFrom(run, step, 0, std::move(next));
            return;
        case Step::Kind::Together:
            beginAll(run, step, std::move(next));
            return;
        case Step::Kind::Delay:
            wait(run, step.ms, std::move(next));
            return;
        case Step::Kind::Call:
            if (step.action) step.action();
            next();
            return;
        case Step::Kind::Animate:
            tween(run, step, std::move(next));
            return;
    }
}

}  // namespace

// The engine's own, with the timeline beside it.
TimelineHandle Engine::play(Step timeline, LifeToken owner) {
    auto run = std::make_shared<TimelineState>(
        TimelineState{.engine = *this, .timeline = std::move(timeline), .owner = std::move(owner)});
    // Steps that need no time run right here, so leading calls have already acted before the
    // caller gets the handle.
    begin(run, run->timeline, [] {});
    return TimelineHandle(run);
}

}  // namespace engine
