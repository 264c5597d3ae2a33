#pragma once
// A headless stage without assets: pictures are made with explicit sizes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/harness.hpp"

namespace engine::testing {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : h("/nonexistent-assets") {}

    Image& box(Group& parent, double left, double top, double w, double h_) {
        return h.engine().newImageRect(parent, "box", left, top, {w, h_});
    }
    Group& scenes() { return h.engine().stage().scenes(); }
    Group& overlay() { return h.engine().stage().overlay(); }
    double now() { return h.engine().now(); }

    // A scene of the test's own, made by `make` and gone to at once; it is kept in `shown`.
    template <class S>
    void showScene(S*& shown, std::function<std::unique_ptr<S>()> make) {
        h.engine().director().registerScene("Test", [&shown, make] {
            auto scene = make();
            shown = scene.get();
            return scene;
        });
        h.engine().director().gotoScene("Test", Transition::Instant);
    }
    // A key pressed and let go.
    void press(Key key) {
        h.engine().key(key, KeyPhase::Down);
        h.engine().key(key, KeyPhase::Up);
    }
    // The name of the place the keyboard focus is on, or "none".
    std::string focused() {
        const auto place = h.engine().placeFocus().current();
        return place ? place->name : "none";
    }

    Harness h;
};

}  // namespace engine::testing
