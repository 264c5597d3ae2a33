// The engine's hot paths: a frame of many tweens, a hit test among many objects, a scene change.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/testing/harness.hpp"

namespace {

using engine::testing::Harness;

// Times three kinds of engine work through a Harness made afresh for each benchmark. What stands
// before the loop over state is set-up and is not timed. The first two benchmarks build their
// objects there, while the scene change builds its twenty inside the loop, through
// TwentyObjects::create.
void frameOf500Tweens(benchmark::State& state) {
    Harness h("/nonexistent-assets");
    auto& stage = h.engine().stage().scenes();
    for (int i = 0; i < 500; ++i) {
        auto& img = h.engine().newImageRect(stage, "box", i, i, {10, 10});
        // Long enough to outlast the run; several properties each.
        h.engine().tween(img, {.x = 1000, .alpha = 0.5, .rotation = 360},
                         {.time = 1e12, .ease = engine::Ease::InOutQuad}, h.owner());
    }
    // Three properties on each of 500 tweens put 1,500 values in motion at once.
    for (auto _ : state) h.engine().advanceFrame();
}
BENCHMARK(frameOf500Tweens);

void hitTestAmong200(benchmark::State& state) {
    Harness h("/nonexistent-assets");
    auto& stage = h.engine().stage().scenes();
    for (int i = 0; i < 200; ++i) {
        // Twenty columns by ten rows, 50 apart: i = 47 lands at x 350, y 100. Boxes 60 wide
        // overlap their neighbours by 10 before they are turned.
        auto& img = h.engine().newImageRect(stage, "box", (i % 20) * 50, (i / 20) * 50, {60, 60});
        // Groups as (i % 7) * 10, so angles run from 0 to 60.
        img.rotation = i % 7 * 10;
        img.setTouchHandler([&](const engine::TouchEvent&) { return false; });  // all pass
        img.setListening(true);
    }
    for (auto _ : state) h.engine().touch(engine::TouchPhase::Began, 512, 300);
}
BENCHMARK(hitTestAmong200);

class TwentyObjects : public engine::Scene {
    void create(const engine::Params&) override {
        for (int i = 0; i < 20; ++i) {
            auto& img = engine().newImageRect(layer(), "box", i * 10, 0, {100, 100});
            bind(img, [](const engine::TouchEvent&) { return true; });
            tween(img, {.alpha = 0.5}, {.time = 1000});
        }
    }
};

void gotoAndDestroy20ObjectScene(benchmark::State& state) {
    Harness h("/nonexistent-assets");
    auto& director = h.engine().director();
    // Both names build the same class, so either direction asks for equal work.
    director.registerScene("A", [] { return std::make_unique<TwentyObjects>(); });
    director.registerScene("B", [] { return std::make_unique<TwentyObjects>(); });
    bool toA = true;
    for (auto _ : state) {
        director.gotoScene(toA ? "A" : "B", engine::Transition::Instant);
        h.engine().advanceFrame();  // frees the scene left
        toA = !toA;
    }
}
BENCHMARK(gotoAndDestroy20ObjectScene);

}  // namespace
