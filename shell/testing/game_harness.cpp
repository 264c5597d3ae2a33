/*
 * Builds the game on a test engine and lets a test drive it by direct calls or by script text. The
 * constructor settles the save folder, sets up the harness and the game, and boots it if the
 * options ask. Touches and time go to the harness, scene changes to the engine's director, and
 * script text to one runner made on first use.
 */
#include "shell/testing/game_harness.hpp"

#include <stdlib.h>

#include <sstream>

#include "game/all_scenes.hpp"

namespace shell::testing {

namespace {

// The save folder of one harness: the one asked for, or a fresh temporary one removed after.
class SaveFolder {
  public:
    explicit SaveFolder(std::filesystem::path given) : path_(std::move(given)) {
        if (!path_.empty()) return;
        std::string pattern = std::filesystem::temp_directory_path() / "quarn-game-XXXXXX";
        // mkdtemp fills in the X's in `pattern` itself, so the string then holds the new folder's
        // path.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        owned_ = true;
    }
    ~SaveFolder() {
        std::error_code ec;
        if (owned_) std::filesystem::remove_all(path_, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool owned_ = false;
};

}  // namespace

// The order of the members matters: `game` is built from the harness's engine and the folder's
// path, and destruction runs backwards, so the runner and the game go before the engine they refer
// to, and a temporary folder is removed last.
struct GameHarness::Impl {
    explicit Impl(const GameOptions& options)
        : saves(options.saveDir),
          harness(engine::testing::testAssetsDir(), options.verbose),
          game(harness.engine(), saves.path(), game::registerAllScenes) {}

    SaveFolder saves;
    engine::testing::Harness harness;
    Game game;
    std::optional<ScriptRunner> runner;  // one for the whole run, so `expect sound` and the
                                         // waits carry on from one call to the next
};

GameHarness::GameHarness(GameOptions options) : impl_(std::make_unique<Impl>(options)) {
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

Services& GameHarness::services() {
    return impl_->game.services();
}

SceneRegistry& GameHarness::registry() {
    return impl_->game.registry();
}

const std::filesystem::path& GameHarness::saveDir() const {
    return impl_->saves.path();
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

std::string GameHarness::scene() {
    return engine().director().currentName();
}

void GameHarness::gotoScene(const std::string& name) {
    engine().director().gotoScene(name, engine::Transition::Instant);
}

ScriptResult GameHarness::run(const std::string& commands) {
    if (!impl_->runner) {
        // No restart function is given, so a `restart` among the commands is a failure here.
        impl_->runner.emplace(
            ScriptContext{engine(), services(), impl_->harness.audio().effectsPlayed(), {}});
    }
    std::istringstream script(commands);
    return impl_->runner->run(script);
}

}  // namespace shell::testing
