#pragma once
// Tweens of alpha, position, rotation and scale. Start values are read when a tween starts,
// after its delay; a tween completes, writing its end values, in the first display frame whose
// time reaches its end.
//
// A tween takes its properties over when it starts: the tweens made before it on the same
// object, running or still waiting out their delay, stop driving those properties. So whatever
// a touch or a choice sets can never be undone by an older tween that outlasts it or had not
// begun yet. Until the newer tween starts, the older ones run on: a fade-out that begins before
// the fade-in of the same picture has ended cuts the fade-in there. An older tween keeps driving
// its other properties; one left with nothing to drive stops as a cancelled one does, without
// its completion. Steps written one after another are left alone: an older tween that ends as
// the newer one begins (a pop-up, then its settle) still writes its last frame.
//
// A tween belongs to an owner and to the object it drives: once either has gone it stops, without
// its completion.
//
// Where two tweens are meant to drive one property at once (a piece blown along two paths), the
// later one says so with `overlap`: it takes nothing over, the later started of the two writes
// last while both run, and the older one carries the property on if it ends later.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/life.hpp"

namespace engine {

class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutBack, InExpo, InOutExpo };

// The curve's value at progress t in [0, 1].
double ease(Ease curve, double t);

struct TweenTo {
    std::optional<double> x, y, alpha, rotation, xScale, yScale;
};

struct TweenOptions {
    double time = 500;  // ms
    double delay = 0;   // ms
    Ease ease = Ease::Linear;
    bool overlap = false;  // share the properties with the older tweens instead of taking them
    std::function<void()> onComplete;
};

struct TweenState;

// A handle to a tween; cancelling a finished or cancelled tween does nothing.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    void cancel();
    bool isActive() const;

  private:
    std::weak_ptr<TweenState> state_;
};

class Tweens {
  public:
    TweenHandle start(Node& node, const TweenTo& to, TweenOptions options, double nowMs,
                      LifeToken owner);
    void update(double nowMs);
    std::size_t activeCount() const;

  private:
    // The tweens made before tweens_[index] give up the properties it drives.
    void takeOver(std::size_t index);

    std::vector<std::shared_ptr<TweenState>> tweens_;  // in the order they were made
    std::uint64_t startCounter_ = 0;
};

}  // namespace engine
