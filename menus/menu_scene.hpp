#pragma once
// The base of the menu scenes: buttons that act when a touch begins on them.

#include <functional>

#include "shell/scene/game_scene.hpp"

namespace menus {

class MenuScene : public shell::GameScene {
  public:
    explicit MenuScene(shell::Services& services) : GameScene(services) {}

  protected:
    // Whether a button that acted stops the touch or lets it reach what lies beneath. Several
    // menu buttons pass it on, which the pictures under them rely on doing nothing with.
    enum class Report { Handled, PassOn };

    // Binds `action` to the beginning of a touch on `node`; the other phases pass by.
    void onTap(engine::Node& node, Report report,
               std::function<void(const engine::TouchEvent&)> action);

    // Empties the saved game (New Game, a confirmed reset); when it cannot be (a full disk, a
    // save file that cannot be read), nothing is erased and the player is told, on the overlay
    // above the menu, `sayAfterMs` from now. Whether it was erased.
    bool eraseSavedGame(double sayAfterMs);
};

// How long the start menu's logo slides in for, from when the menu is entered: words along the
// top of the stage wait for it, as it would cross them.
inline constexpr double kLogoSlideMs = 3000;

// The factory of a scene kind that takes only the services.
template <class SceneKind>
engine::SceneFactory factoryOf(shell::Services& services) {
    return [&services] { return std::make_unique<SceneKind>(services); };
}

}  // namespace menus
