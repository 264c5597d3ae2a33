#pragma once
// A headless stage without assets: pictures are made with explicit sizes.

#include <gtest/gtest.h>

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

    Harness h;
};

}  // namespace engine::testing
