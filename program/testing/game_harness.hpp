#pragma once
// The whole game, headless, for scenario tests: the engine harness (manual clock, recording
// audio, no video), a temporary save folder, the services and every registered scene, booted as
// the program boots (so the start menu is on screen).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/doubles/recording_speech.hpp"
#include "engine/testing/harness.hpp"
#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"
#include "shell/session/game.hpp"
#include "shell/session/script.hpp"

namespace shell::testing {

struct GameOptions {
    bool boot = true;                        // go to the start menu as start-up does
    std::filesystem::path saveDir;           // empty: a fresh temporary folder, removed afterwards
    bool verbose = false;                    // print the console diagnostics
    std::filesystem::path assets;            // empty: the build's assets
    engine::OfflineCopy* offline = nullptr;  // as the page has; none: as the desktop
};

class GameHarness {
  public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness();

    engine::testing::Harness& harness();
    engine::Engine& engine();
    Services& services();
    SceneRegistry& registry();
    Game& game();
    // What the voice was asked to say and to stop.
    engine::RecordingSpeech& speech();
    const std::filesystem::path& saveDir() const;

    // Start-up's go-to and application-event handler, for a harness made with `boot` false.
    void boot(const std::string& firstScene = kStartMenu);

    // Shorthands of the engine harness.
    void advance(double ms);
    void tap(double x, double y);
    void touch(engine::TouchPhase phase, double x, double y);
    // A key pressed and let go.
    void press(engine::Key key);
    // Tab until the keyboard focus is on a place of `node`; false after a whole round without.
    bool focusOn(const engine::Node& node);
    std::string scene();                      // the director's current scene name
    void gotoScene(const std::string& name);  // instant, as --scene does
    // Runs robot-script commands (the format of `quarn --script`) on this game.
    ScriptResult run(const std::string& commands);

    // Registers a bare scene under `name` unless the game has one: a stand-in for a scene of a
    // chapter this build does not have, so that what leads there can be played to its end.
    void standIn(const std::string& name);
    // An object of the scene on screen (not of one being left); throws when there is none.
    engine::Node& node(const std::string& name);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace shell::testing
