/*
 * Builds a whole game over a test engine and lets a test drive it by time, touches, keys or script
 * commands. Impl owns everything, and the methods mostly pass through to its engine harness or its
 * game. The scene registry is strict from the start, and script runs share one runner, so state
 * carries over between calls.
 */
#include "program/testing/game_harness.hpp"

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/doubles/recording_speech.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game/all_scenes.hpp"
#include "game/picture_sizes.hpp"
#include "shell/session/speech_tap.hpp"

namespace shell::testing {

// The order of the members matters. The save folder is settled before the game that uses it, and
// speech comes before the tap that listens to it. Destruction runs backwards, so the runner goes
// first, then the game, and a temporary folder is removed last.
struct GameHarness::Impl {
    // ownSaves is filled while saveDir is being initialised, which works only because it is
    // declared first. A folder named in the options leaves it empty, so the caller's folder is not
    // removed.
    explicit Impl(const GameOptions& options)
        : saveDir(options.saveDir.empty() ? ownSaves.emplace("quarn-game").path()
                                          : options.saveDir),
          harness(options.assets.empty() ? engine::testing::testAssetsDir() : options.assets,
                  options.verbose, game::pictureSize),
          game(harness.engine(), saveDir, game::registerAllScenes, &tap, options.files,
               options.offline) {}

    // The save folder asked for, or a fresh one of the harness's own, removed after.
    std::optional<engine::testing::TempFolder> ownSaves;
    std::filesystem::path saveDir;
    engine::testing::Harness harness;
    engine::RecordingSpeech speech;
    SpeechTap tap{speech};  // what `expect spoken` hears
    Game game;
    std::optional<ScriptRunner> runner;  // one for the whole run, so `expect sound` and the
                                         // waits carry on from one call to the next
};

GameHarness::GameHarness(GameOptions options) : impl_(std::make_unique<Impl>(options)) {
    // Set before booting, so the first scene is held to its declarations as well. With boot off, a
    // test can add scenes before it calls boot() itself.
    registry().setStrict(true);
    if (options.boot) boot();
}

GameHarness::~GameHarness() = default;

void GameHarness::boot(const std::string& firstScene) {
    impl_->game.boot(firstScene);
}

engine::testing::Harness& GameHarness::harness() {
    return impl_->harness;
}

engine::Engine& GameHarness::engine() {
    return impl_->harness.engine();
}

engine::RecordingSpeech& GameHarness::speech() {
    return impl_->speech;
}

Game& GameHarness::game() {
    return impl_->game;
}

Services& GameHarness::services() {
    return impl_->game.services();
}

SceneRegistry& GameHarness::registry() {
    return impl_->game.registry();
}

const std::filesystem::path& GameHarness::saveDir() const {
    return impl_->saveDir;
}

void GameHarness::advance(double ms) {
    impl_->harness.advance(ms);
}

void GameHarness::tap(double x, double y) {
    impl_->harness.tap(x, y);
}

void GameHarness::touch(engine::TouchPhase phase, double x, double y) {
    impl_->harness.touch(phase, x, y);
}

// Down and up arrive with no time advanced between them, so nothing that waits on a held key gets
// to run.
void GameHarness::press(engine::Key key) {
    engine().key(key, engine::KeyPhase::Down);
    engine().key(key, engine::KeyPhase::Up);
}

// Looks at the focused place, then presses Tab, once more than there are places: with three
// places, up to four looks. The extra one allows for nothing being focused at the start. The
// presses are real, so on failure the focus may have moved.
bool GameHarness::focusOn(const engine::Node& node) {
    engine::PlaceFocus& focus = engine().placeFocus();
    for (std::size_t tried = 0; tried <= focus.places().size(); ++tried) {
        const std::optional<engine::Place> place = focus.current();
        if (place && place->owner == &node) return true;
        press(engine::Key::Tab);
    }
    return false;
}

std::string GameHarness::scene() {
    return engine().director().currentName();
}

void GameHarness::gotoScene(const std::string& name) {
    engine().director().gotoScene(name, engine::Transition::Instant);
}

ScriptResult GameHarness::run(const std::string& commands) {
    // Made on the first run, from the engine and services of that moment; later calls feed new
    // commands to the same runner.
    if (!impl_->runner) {
        impl_->runner.emplace(ScriptContext{.engine = engine(),
                                            .services = services(),
                                            .effectsPlayed = impl_->harness.audio().effectsPlayed(),
                                            .spoken = &impl_->tap});
    }
    std::istringstream script(commands);
    return impl_->runner->run(script);
}

namespace {

// A scene that is nothing but its name.
class BareScene : public engine::Scene {};

}  // namespace

void GameHarness::standIn(const std::string& name) {
    if (registry().has(name)) return;
    registry().add({name, "stand-in", {}, {}}, [] { return std::make_unique<BareScene>(); });
}

engine::Node& GameHarness::node(const std::string& name) {
    engine::Scene* scene = engine().director().current();
    // Before any scene is current this ends in the same exception as an unknown name, so callers
    // never get a null node.
    engine::Node* found = scene != nullptr ? scene->layer().find(name) : nullptr;
    if (found == nullptr) throw std::runtime_error(name + " is not on the current scene");
    return *found;
}

}  // namespace shell::testing
