// The black frames through which the start menu is rebuilt at its first level: `returnGame`
// after No and Back, `resetGame` after a confirmed reset, which erases the saved game first.

#include "menus/menu_scene.hpp"
#include "menus/registration.hpp"
#include "menus/scene_names.hpp"

namespace menus {
namespace {

class PassThrough : public MenuScene {
  public:
    PassThrough(shell::Services& services, bool erasesGame)
        : MenuScene(services), erasesGame_(erasesGame) {}

    void create(const engine::Params&) override { image(kBlackFrameImage, 0, 0); }

    void enter(const engine::Params&) override {
        // The start menu comes in at once, its logo sliding in from the first frame.
        if (erasesGame_) eraseSavedGame(kLogoSlideMs);
        go(kStartMenu);
    }

  private:
    bool erasesGame_;
};

}  // namespace

void registerPassThrough(shell::SceneRegistry& registry, shell::Services& services) {
    for (const bool erasesGame : {true, false}) {
        registry.add({.name = erasesGame ? kResetGame : kReturnGame,
                      .kind = "pass-through",
                      .targets = {kStartMenu},
                      .assets = {kBlackFrameImage},
                      // The switch back to the start menu is instant.
                      .instant = {kStartMenu},
                      .resumable = false},
                     [&services, erasesGame] {
                         return std::make_unique<PassThrough>(services, erasesGame);
                     });
    }
}

}  // namespace menus
