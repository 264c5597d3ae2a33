#pragma once
// Timelines: what happens when, written as one value instead of delays summed by hand.
//
//   play(sequence({delay(500), animate(shovel, {.alpha = 1}, {.time = 3000}),
//                  animate(piece, {.alpha = 1}, {.time = 3000}), delay(1000), call(handOver)}));
//
// A step of a sequence begins when the one before it has ended: a delay `ms` later, in the first
// display frame whose time reaches it (as a timer fires); a call when its action has returned; an
// animation in the frame that writes its end values, so an animation that follows another takes
// up from its end values and moves on from the next frame; a together when the last of its
// branches has. A together begins all its branches at once. A delay of nothing takes no frame.
//
// Everything a timeline starts belongs to its owner: once the owner has gone (or the timeline is
// cancelled) nothing more of it begins, and what runs stops. Engine::play plays one.

#include <functional>
#include <memory>
#include <vector>

#include "engine/display.hpp"
#include "engine/life.hpp"
#include "engine/tween.hpp"

namespace engine {

// One step of a timeline; made with the words below.
struct Step {
    enum class Kind { Sequence, Together, Delay, Call, Animate };
    Kind kind = Kind::Sequence;
    std::vector<Step> steps;  // of a sequence or a together
    double ms = 0;            // of a delay
    std::function<void()> action;
    Watched<Node> node;  // an object removed before its step begins is passed over
    TweenTo to;
    TweenOptions options;
};

// The words a timeline is written in.
Step sequence(std::vector<Step> steps);
Step together(std::vector<Step> steps);
Step delay(double ms);
Step call(std::function<void()> action);
// A tween as a step; its own onComplete, if any, runs before the next step begins.
Step animate(Node& node, const TweenTo& to, TweenOptions options);

struct TimelineState;

// A handle to a timeline being played; cancelling one that has ended does nothing.
class TimelineHandle {
  public:
    TimelineHandle() = default;
    explicit TimelineHandle(std::weak_ptr<TimelineState> state) : state_(std::move(state)) {}
    void cancel();

  private:
    std::weak_ptr<TimelineState> state_;
};

}  // namespace engine
