#pragma once
// The headless platform with an engine on it, as the game runs in tests and scripts.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/engine.hpp"
#include "engine/sdl/platform.hpp"

namespace sdltest {

struct HeadlessGame {
    explicit HeadlessGame(const std::filesystem::path& assets, bool video = false,
                          engine::PictureSizes sizes = {}) {
        engine::sdl::PlatformOptions options{.headless = true,
                                             .videoInHeadless = video,
                                             .assets = assets,
                                             .pictureSizes = std::move(sizes)};
        std::string error;
        platform = engine::sdl::Platform::create(options, console, error);
        if (!platform) throw std::runtime_error(error);
        engine = std::make_unique<engine::Engine>(platform->renderer(), platform->audio(),
                                                  platform->video(), console);
    }
    // Runs display frames until the game time reaches `ms`.
    void runUntil(double ms) {
        while (engine->now() < ms - 1e-6) engine->advanceFrame();
    }

    engine::Console console;
    std::unique_ptr<engine::sdl::Platform> platform;  // outlives the engine
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace sdltest
