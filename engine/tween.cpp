/*
 * Moves a node's numeric properties towards target values over game time. Starting a tween merely
 * records it; update does the work in passes: it begins what is due and lets it take properties
 * from older tweens, writes the values in start order, then runs the completions and drops what is
 * over. Handles and owners can end a tween between or during these passes, so each pass checks
 * again before acting.
 */
#include "engine/tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display.hpp"

namespace engine {

double ease(Ease curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InOutBack: {
            // This curve leaves the range 0 to 1 on purpose: about -0.1 at t = 0.25 and 1.1 at t =
            // 0.75, so a driven property briefly passes its start and end values.
            constexpr double s = 1.70158 * 1.525;
            if (t < 0.5) {
                const double u = 2 * t;
                return 0.5 * (u * u * ((s + 1) * u - s));
            }
            const double u = 2 * t - 2;
            return 0.5 * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, a small jump at the start.
            return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? 0.5 * std::pow(2, 20 * t - 10) : 1 - 0.5 * std::pow(2, -20 * t + 10);
    }
    return t;
}

namespace {

constexpr double kEpsilon = 1e-6;  // frame times are thirds of milliseconds

// The properties a tween drives, by index into the arrays below.
enum Property { kX, kY, kAlpha, kRotation, kXScale, kYScale, kPropertyCount };

double* property(Node& node, int p) {
    switch (p) {
        case kX:
            return &node.x;
        case kY:
            return &node.y;
        case kAlpha:
            return &node.alpha;
        case kRotation:
            return &node.rotation;
        case kXScale:
            return &node.xScale;
        default:
            return &node.yScale;
    }
}

}  // namespace

struct TweenState {
    // A plain pointer, to be followed only after nodeAlive() has said yes.
    Node* node;
    LifeToken life;
    std::optional<double> target[kPropertyCount];
    double from[kPropertyCount] = {};
    TweenOptions options;
    double beginsAt;  // after the delay
    LifeToken owner;
    bool started = false;
    bool finished = false;
    std::uint64_t startOrder = 0;

    bool nodeAlive() const { return life.alive(); }
    // Finished, cancelled or given up, or its owner gone.
    bool over() const { return finished || !owner.alive(); }
};

void TweenHandle::cancel() {
    // Leaves the properties at their last written values and runs no completion.
    if (auto s = state_.lock()) s->finished = true;
}

bool TweenHandle::isActive() const {
    auto s = state_.lock();
    return s && !s->over();
}

TweenHandle Tweens::start(Node& node, const TweenTo& to, TweenOptions options, double nowMs,
                          LifeToken owner) {
    auto state = std::make_shared<TweenState>();
    state->node = &node;
    state->life = node.lifeToken();
    state->target[kX] = to.x;
    state->target[kY] = to.y;
    state->target[kAlpha] = to.alpha;
    state->target[kRotation] = to.rotation;
    state->target[kXScale] = to.xScale;
    state->target[kYScale] = to.yScale;
    state->options = std::move(options);
    state->options.time = std::max(0.0, state->options.time);
    state->beginsAt = nowMs + std::max(0.0, state->options.delay);
    state->owner = std::move(owner);
    tweens_.push_back(state);
    return TweenHandle(state);
}

void Tweens::takeOver(std::size_t index) {
    const TweenState& newer = *tweens_[index];
    for (std::size_t i = 0; i < index; ++i) {
        TweenState& older = *tweens_[i];
        if (older.over() || older.node != newer.node) continue;
        // An older tween that ends by the time the newer begins is left alone. One running from 0
        // to 300 keeps its properties against a newer one beginning at 300, but yields them to one
        // beginning at 200.
        if (older.beginsAt + older.options.time <= newer.beginsAt + kEpsilon) continue;
        bool drivesAny = false;
        for (int p = 0; p < kPropertyCount; ++p) {
            // Only shared properties are given up: an older tween of x and alpha goes on moving x
            // when the newer one drives alpha.
            if (newer.target[p]) older.target[p].reset();
            drivesAny = drivesAny || older.target[p].has_value();
        }
        if (!drivesAny) older.finished = true;
    }
}

void Tweens::update(double nowMs) {
    // Start what is due; each start takes the next place in the writing order.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& t = *tweens_[i];
        if (t.over() || t.started || nowMs + kEpsilon < t.beginsAt) continue;
        if (!t.nodeAlive()) {
            t.finished = true;
            continue;
        }
        // Start values are read as they stand before this update writes anything.
        for (int p = 0; p < kPropertyCount; ++p) {
            if (t.target[p]) t.from[p] = *property(*t.node, p);
        }
        t.started = true;
        t.startOrder = ++startCounter_;
        if (!t.options.overlap) takeOver(i);
    }
    // Write in start order, so that of two overlapping tweens on one property the later started
    // wins.
    std::vector<std::shared_ptr<TweenState>> running;
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i]->started && !tweens_[i]->over()) running.push_back(tweens_[i]);
    }
    std::sort(running.begin(), running.end(),
              [](const auto& a, const auto& b) { return a->startOrder < b->startOrder; });
    std::vector<std::shared_ptr<TweenState>> completed;
    for (const auto& t : running) {
        if (t->over()) continue;  // cancelled by an earlier write's side effects
        if (!t->nodeAlive()) {
            t->finished = true;
            continue;
        }
        const double elapsed = nowMs - t->beginsAt;
        // The last frame uses k = 1 whatever the curve or the overshoot in time. Before that, a
        // linear tween of 500 ms from 0.2 to 1, 250 ms in, has k = 0.5 and writes 0.6. A time of 0
        // is done at once, which also avoids dividing by it.
        const bool done = t->options.time <= 0 || elapsed + kEpsilon >= t->options.time;
        const double k = done ? 1.0 : ease(t->options.ease, elapsed / t->options.time);
        for (int p = 0; p < kPropertyCount; ++p) {
            if (t->target[p])
                *property(*t->node, p) = t->from[p] + (*t->target[p] - t->from[p]) * k;
        }
        if (done) {
            // Finished before its callback runs, so its handle is inactive by then. Callbacks wait
            // until the writing loop is over and so see the whole frame's values; tweens they
            // start are first looked at in the next update.
            t->finished = true;
            completed.push_back(t);
        }
    }
    for (const auto& t : completed) {
        // An earlier completion may have ended this one's owner (a scene gone at once).
        if (!t->owner.alive()) continue;
        if (t->options.onComplete) {
            auto callback = std::move(t->options.onComplete);
            callback();
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->over(); });
}

std::size_t Tweens::activeCount() const {
    // Cancelled tweens stay in the list until the next update, so its size would count too many.
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->over(); }));
}

}  // namespace engine
