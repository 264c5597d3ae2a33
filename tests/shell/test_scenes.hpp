#pragma once
// Small scenes for the shell's own tests: a full-screen pad that notes every touch it gets.

#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"
#include "shell/scene/game_scene.hpp"

namespace shell::testing {

struct TouchLog {
    std::vector<engine::TouchEvent> events;
};

inline constexpr const char* kPadPicture = "Images/BlackFrame.jpg";

class PadScene : public GameScene {
  public:
    PadScene(Services& services, TouchLog* log) : GameScene(services), log_(log) {}

    void create(const engine::Params&) override {
        engine::Image& pad = engine().newImageRect(layer(), kPadPicture, 0, 0,
                                                   {engine::kStageWidth, engine::kStageHeight});
        bind(pad, [this](const engine::TouchEvent& event) {
            if (log_ != nullptr) log_->events.push_back(event);
            return true;
        });
    }

    using GameScene::go;

  private:
    TouchLog* log_;
};

// Registers pads under these names, in place of any scene of the same name.
inline void addPads(GameHarness& game, const std::vector<std::string>& names,
                    TouchLog* log = nullptr) {
    for (const std::string& name : names) {
        // A pad may go to any of the others; standing in for a scene of the game, it may be a
        // resume point only where that scene may.
        const SceneInfo* replaced = game.registry().find(name);
        game.registry().add(
            {.name = name,
             .kind = "test",
             .targets = names,
             .assets = {kPadPicture},
             .resumable = replaced == nullptr || replaced->resumable},
            [&game, log] { return std::make_unique<PadScene>(game.services(), log); });
    }
}

}  // namespace shell::testing
