#pragma once
// The base of every scene of the game: an engine scene with the game's services at hand, the one
// touch filter, the one action vocabulary, and go-tos, saved variables and items held to what the
// scene declared.

#include <optional>
#include <string>

#include "engine/director.hpp"
#include "shell/scene/actions.hpp"
#include "shell/scene/services.hpp"

namespace shell {

class GameScene : public engine::Scene {
  protected:
    explicit GameScene(Services& services) : services(services) {}

    // Goes to `target` with the transition the scene declares for it. A target the scene never
    // declared is a fault (see SceneRegistry::checkGoTo).
    void go(const std::string& target, engine::Params params = {});
    // Continue: goes where the saved game says, which no declaration can list.
    void resume(const std::string& resumePoint);

    // True on the beginning of a touch, the only phase most handlers act on.
    bool began(const engine::TouchEvent& event) { return engine::began(event, engine().console()); }
    void act(const Act& action);
    void act(const Acts& actions);

    // The saved game as the scene may see it: a variable or an item outside its declaration is
    // a fault (see SceneRegistry::checkUse).
    bool recorded(const std::string& variable) const;
    // How many recorded variables begin with `start`, a read declared as `start` + "*".
    int countRecorded(const std::string& start) const;
    void record(const std::string& variable);
    // A fault unless the scene declared this use (see SceneRegistry::checkUse).
    void check(Use use, const std::string& name) const;
    void give(const std::string& item);

    void playSound(engine::SoundId sound) { services.sounds.play(sound); }
    // A sound of the scene's own, beside the bank's: a load it did not declare is a fault.
    engine::SoundId loadSound(const std::string& file);
    // Dispatches a music event ("PlayMyMusicC", "StopMyMusic", ...).
    void music(const std::string& event) { engine().events().dispatch(event); }
    void diagnostic(const std::string& line) { engine().console().diagnostic(line); }

    Services& services;
};

}  // namespace shell
