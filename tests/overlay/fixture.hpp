#pragma once
// The whole game headless, not booted: the overlays are driven directly, as scenes drive them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"

namespace overlay_test {

// Where an object's top-left corner lies at scale 1.
inline engine::Vec2 topLeft(const engine::Node& node) {
    const engine::Size s = node.size();
    return {node.x - s.width / 2, node.y - s.height / 2};
}

inline bool isAt(const engine::Node& node, double left, double top) {
    const engine::Vec2 p = topLeft(node);
    return std::abs(p.x - left) < 1e-6 && std::abs(p.y - top) < 1e-6;
}

// Not booted, so that no menu scene calls the overlays on its own.
inline shell::testing::GameOptions unbooted(std::filesystem::path saveDir = {}) {
    shell::testing::GameOptions options;
    options.boot = false;
    options.saveDir = std::move(saveDir);
    return options;
}

class OverlayTest : public ::testing::Test {
  protected:
    shell::testing::GameHarness game{unbooted()};

    engine::testing::Harness& h() { return game.harness(); }
    engine::Engine& engine() { return game.engine(); }
    overlay::TextOverlay& text() { return game.services().text; }
    overlay::Inventory& inventory() { return game.services().inventory; }
    store::Store& store() { return game.services().store; }
    void advance(double ms) { game.advance(ms); }

    // The object of that name whose top-left corner is at (left, top), or null.
    engine::Node* at(const std::string& name, double left, double top) {
        for (engine::Node* n : h().findAll(name)) {
            if (isAt(*n, left, top)) return n;
        }
        return nullptr;
    }
    engine::Node& must(const std::string& name, double left, double top) {
        engine::Node* n = at(name, left, top);
        if (n == nullptr) {
            throw std::runtime_error(name + " is not at " + std::to_string(left) + "," +
                                     std::to_string(top));
        }
        return *n;
    }

    // How often a sound of the bank was heard, by its global name.
    int played(const std::string& global) {
        const auto& files = shell::SoundBank::files();
        auto it = std::find_if(files.begin(), files.end(),
                               [&](const auto& f) { return f.first == global; });
        EXPECT_NE(it, files.end()) << global;
        if (it == files.end()) return 0;
        const auto& effects = h().audio().effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), it->second));
    }

    std::vector<std::string> saved() {
        std::vector<std::string> items;
        store().getInventoryData(items);
        return items;
    }
};

}  // namespace overlay_test
