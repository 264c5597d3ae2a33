#pragma once
// The base of every scene of the game: an engine scene with the game's services at hand, the one
// touch filter, the one action vocabulary, and go-tos held to what the scene declared.

#include <string>

#include "engine/director.hpp"
#include "shell/actions.hpp"
#include "shell/began_touch.hpp"
#include "shell/services.hpp"

namespace shell {

// The one table of instant switches; every other go-to of the game cross-fades.
engine::Transition transitionBetween(const std::string& from, const std::string& to);

class GameScene : public engine::Scene {
  protected:
    explicit GameScene(Services& services) : services(services) {}

    // Goes to `target` with the transition the table gives from this scene. A target the scene
    // never declared is a fault (see SceneRegistry::checkGoTo).
    void go(const std::string& target, engine::Params params = {});
    // Continue: goes where the saved game says, which no declaration can list.
    void resume(const std::string& resumePoint);

    // True on the beginning of a touch, the only phase most handlers act on.
    bool began(const engine::TouchEvent& event) { return shell::began(event, engine().console()); }
    void act(const Act& action) { perform(action, services); }
    void act(const Acts& actions) { perform(actions, services); }

    void playSound(engine::SoundId sound) { services.sounds.play(sound); }
    // Dispatches a music event ("PlayMyMusicC", "StopMyMusic", ...).
    void music(const std::string& event) { engine().events().dispatch(event); }
    void diagnostic(const std::string& line) { engine().console().diagnostic(line); }

    Services& services;
};

}  // namespace shell
