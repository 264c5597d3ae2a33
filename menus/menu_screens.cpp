// The credits picture and the showcase's entry screen, both reached from the start menu's
// second level.

#include "menus/menu_scene.hpp"
#include "menus/registration.hpp"
#include "menus/scene_names.hpp"
#include "menus/showcase.hpp"

namespace menus {
namespace {

constexpr const char* kCreditsPicture = "Images/credits.jpg";
constexpr const char* kOtherGamesPicture = "Images/OtherGames.jpg";

class CreditsMenu : public MenuScene {
  public:
    using MenuScene::MenuScene;

    void create(const engine::Params&) override {
        onTap(image(kCreditsPicture, 0, 0), Report::PassOn, [this](auto&) {
            playSound(services.sounds.beep3SFX);
            go(kStartMenu);
        });
    }
};

// The strip below the three games' pictures is not a way out, and Back, passing its touch on,
// lands there.
const char* showcaseAt(double x, double y) {
    if (y >= showcase::kCoversBottom) return nullptr;
    if (x < showcase::kLeftSplit) return kShowcaseMOR;
    if (x > showcase::kRightSplit) return kShowcaseJU;
    return kShowcaseTEV;
}

class OtherGamesMenu : public MenuScene {
  public:
    using MenuScene::MenuScene;

    void create(const engine::Params&) override {
        onTap(image(kOtherGamesPicture, 0, 0), Report::PassOn,
              [this](const engine::TouchEvent& touch) {
                  if (const char* game = showcaseAt(touch.x, touch.y)) {
                      playSound(services.sounds.beep3SFX);
                      go(game);
                  }
              });
        back_ = &image(kBackImage, 20, 540);
        back_->alpha = 0;
        onTap(*back_, Report::PassOn, [this](auto&) {
            playSound(services.sounds.beep3SFX);
            go(kStartMenu);
        });
    }

    // Back takes touches as soon as it begins to show.
    void enter(const engine::Params&) override {
        tween(*back_, {.alpha = 1}, {.time = 1000, .delay = 500});
    }

  private:
    engine::Node* back_ = nullptr;
};

}  // namespace

void registerMenuScreens(shell::SceneRegistry& registry, shell::Services& services) {
    registry.add({.name = kCreditsMenu,
                  .kind = "menu screen",
                  .targets = {kStartMenu},
                  .assets = {kCreditsPicture},
                  .resumable = false},
                 factoryOf<CreditsMenu>(services));
    registry.add({.name = kOtherGamesMenu,
                  .kind = "menu screen",
                  .targets = {kShowcaseMOR, kShowcaseTEV, kShowcaseJU, kStartMenu},
                  .assets = {kOtherGamesPicture, kBackImage},
                  .resumable = false},
                 factoryOf<OtherGamesMenu>(services));
}

}  // namespace menus
