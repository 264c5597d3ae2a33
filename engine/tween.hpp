#pragma once
// Tweens of alpha, position, rotation and scale. Start values are read when a tween starts,
// after its delay; a tween completes, writing its end values, in the first display frame whose
// time reaches its end. Of two tweens on one property, the one started later writes last.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    // `owner` tags the tween so that everything a scene started can be cancelled with it.
    TweenHandle start(Node& node, const TweenTo& to, TweenOptions options, double nowMs,
                      const void* owner = nullptr);
    void update(double nowMs);
    void cancelOwnedBy(const void* owner);
    void cancelAll();
    std::size_t activeCount() const;

  private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::uint64_t startCounter_ = 0;
};

}  // namespace engine
