#pragma once
// One run of the game on a platform: the engine and the game built on it from the save folder.
// A restart puts the game away as a quit does and builds both afresh on the same platform and
// save folder, as the next start of the program would, so that what carries over is only what
// the save files hold.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "shell/session/game.hpp"
#include "shell/session/speech_tap.hpp"

namespace shell {

struct SessionSetup {
    engine::Renderer& renderer;
    engine::Audio& audio;
    engine::Video& video;
    engine::Console& console;
    std::filesystem::path saveDir;
    SceneRegistration registerScenes;
    engine::Speech* speech = nullptr;
    engine::FileStream* files = nullptr;  // where the files stream in (see shell::Game)
    engine::OfflineCopy* offline = nullptr;
    std::uint64_t seed = 0;
    bool strict = false;  // a go-to to an undeclared target throws (scripts, the monkey)
};

class Session {
  public:
    explicit Session(SessionSetup setup);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::Engine& engine() { return *engine_; }
    Game& game() { return *game_; }

    // Quits the game, then builds it afresh and boots it on the start menu.
    void restart();
    int restarts() const { return restarts_; }
    // What the voice said in this run, restarts and all.
    const SpeechTap& spoken() const { return speech_; }

  private:
    void build();

    SessionSetup setup_;
    engine::Silence silence_;
    SpeechTap speech_{setup_.speech != nullptr ? *setup_.speech : silence_};
    int restarts_ = 0;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Game> game_;
};

}  // namespace shell
