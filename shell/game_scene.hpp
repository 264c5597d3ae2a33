#pragma once
// The base of every scene of the game: an engine scene with the game's services at hand.

#include <string>

#include "engine/director.hpp"
#include "shell/services.hpp"

namespace shell {

// The one table of instant switches; every other go-to of the game cross-fades.
engine::Transition transitionBetween(const std::string& from, const std::string& to);

class GameScene : public engine::Scene {
  protected:
    explicit GameScene(Services& services) : services(services) {}

    // Goes to `target` with the transition the table gives from this scene.
    void go(const std::string& target, engine::Params params = {});
    void playSound(engine::SoundId sound) { services.sounds.play(sound); }
    // Dispatches a music event ("PlayMyMusicC", "StopMyMusic", ...).
    void music(const std::string& event) { engine().events().dispatch(event); }
    void diagnostic(const std::string& line) { engine().console().diagnostic(line); }

    Services& services;
};

}  // namespace shell
