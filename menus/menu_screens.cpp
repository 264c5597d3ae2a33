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

// What the keyboard focus and the voice call the screens' places.
constexpr const char* kCreditsPlace = "back to the menu";
constexpr const char* kBackPlace = "Back";
// The three covers, left to right, and the games they show.
struct Cover {
    const char* place;
    const char* scene;
};
// The order matters: showcaseAt and coverAreas both take a cover's index as its band from the
// left.
constexpr Cover kCovers[] = {{"the first game", kShowcaseMOR},
                             {"the second game", kShowcaseTEV},
                             {"the third game", kShowcaseJU}};

// One picture serves as the button: a touch that begins on it beeps and goes back to the start
// menu.
class CreditsMenu : public MenuScene {
  public:
    using MenuScene::MenuScene;

    void create(const engine::Params&) override {
        engine::Image& picture = image(kCreditsPicture, 0, 0);
        picture.placeName = kCreditsPlace;
        onTap(picture, Report::PassOn, [this](auto&) {
            playSound(services.sounds.beep3SFX);
            go(kStartMenu);
        });
    }
};

// The strip below the three games' pictures is not a way out, and Back, passing its touch on,
// lands there.
const char* showcaseAt(double x, double y) {
    // At y 396 and below there is no cover. The splits themselves belong to the middle one, as
    // both comparisons of x are strict: x 340 and x 676 give kCovers[1], x 339 the first and x 677
    // the third.
    if (y >= showcase::kCoversBottom) return nullptr;
    if (x < showcase::kLeftSplit) return kCovers[0].scene;
    if (x > showcase::kRightSplit) return kCovers[2].scene;
    return kCovers[1].scene;
}

// Each area runs from one split to the next, so `splits` needs one entry more than kCovers: the
// first area is 340 wide from 0, the second 336 wide from 340, and the third takes the rest of the
// stage.
std::vector<engine::Area> coverAreas() {
    const double splits[] = {0, showcase::kLeftSplit, showcase::kRightSplit, engine::kStageWidth};
    std::vector<engine::Area> areas;
    for (std::size_t i = 0; i < std::size(kCovers); ++i) {
        areas.push_back(
            {{splits[i], 0, splits[i + 1] - splits[i], showcase::kCoversBottom}, kCovers[i].place});
    }
    return areas;
}

// Built from the same names that coverAreas and Back use, so the places declared at registration
// match those in the scene.
std::vector<std::string> otherGamesPlaces() {
    std::vector<std::string> places;
    for (const Cover& cover : kCovers) places.push_back(cover.place);
    places.push_back(kBackPlace);
    return places;
}

class OtherGamesMenu : public MenuScene {
  public:
    using MenuScene::MenuScene;

    void create(const engine::Params&) override {
        engine::Image& covers = image(kOtherGamesPicture, 0, 0);
        // Touches and areas both come from the cover bands, so the picture takes no touch below
        // them.
        covers.setHitShape({.takes = [](engine::Vec2 p) { return showcaseAt(p.x, p.y) != nullptr; },
                            .areas = [] { return coverAreas(); }});
        onTap(covers, Report::PassOn, [this](const engine::TouchEvent& touch) {
            // Null means no cover was touched: then nothing sounds and the scene stays.
            if (const char* game = showcaseAt(touch.x, touch.y)) {
                playSound(services.sounds.beep3SFX);
                go(game);
            }
        });
        back_ = &image(kBackImage, 20, 540);
        back_->alpha = 0;
        back_->placeName = kBackPlace;
        onTap(*back_, Report::PassOn, [this](auto&) {
            playSound(services.sounds.beep3SFX);
            go(kStartMenu);
        });
    }

    // Back takes touches as soon as it begins to show.
    void enter(const engine::Params&) override {
        // Back is at full strength 1500 ms after entering: 500 of waiting, then 1000 of fading.
        tween(*back_, {.alpha = 1}, {.time = 1000, .delay = 500});
    }

  private:
    // create() sets it and enter() uses it, so create() must come first.
    engine::Node* back_ = nullptr;
};

}  // namespace

void registerMenuScreens(shell::SceneRegistry& registry, shell::Services& services) {
    registry.add({.name = kCreditsMenu,
                  .kind = "menu screen",
                  .targets = {kStartMenu},
                  .assets = {kCreditsPicture},
                  .resumable = false,
                  .places = {kCreditsPlace}},
                 factoryOf<CreditsMenu>(services));
    // The targets repeat the scenes of kCovers by hand, with Back's added: a cover that is to lead
    // elsewhere must be changed in both places.
    registry.add({.name = kOtherGamesMenu,
                  .kind = "menu screen",
                  .targets = {kShowcaseMOR, kShowcaseTEV, kShowcaseJU, kStartMenu},
                  .assets = {kOtherGamesPicture, kBackImage},
                  .resumable = false,
                  .places = otherGamesPlaces()},
                 factoryOf<OtherGamesMenu>(services));
}

}  // namespace menus
