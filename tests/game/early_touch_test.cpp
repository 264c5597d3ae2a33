// Every control that can be touched while its screen still comes in, touched at every 50 ms of
// that entrance: the menus' levels, the choice slide's icons and the briefcase's strip. A new
// screen joins with a row of the table.

#include <gtest/gtest.h>

#include "overlay/layout.hpp"
#include "story/slides.hpp"
#include "touch_sweep.hpp"

namespace game_test {
// Named rather than anonymous: the folder's tests compile as one unit.
namespace menu_moments {

namespace layout = overlay::layout;

constexpr const char* kRoom = "TestRoom";
constexpr const char* kOptions = "Images/OptionsExtras.png";
constexpr const char* kResetGame = "Images/ResetGame.png";
constexpr const char* kMusicVolume = "Images/MusicVolume.png";
constexpr const char* kFlickeringLogo = "Images/QuarnLogoA.jpg";

// ---- set-ups ----

void savedGame(GameHarness& game) {
    game.standIn(kRoom);
    game.services().store.saveCurrentLocation(kRoom);
}

void startMenu(GameHarness& game) {
    game.gotoScene("StartMenu");
}

// The second level, asked for once the first has slid in.
void secondLevel(GameHarness& game) {
    startMenu(game);
    game.advance(3000);
    const engine::Node& options = game.node(kOptions);
    game.tap(options.x, options.y);
}

// A bare room under the briefcase, with these items saved and the briefcase built (stand-ins
// beyond the game's six items let it page).
void briefcaseWith(GameHarness& game, const std::vector<std::string>& items) {
    game.standIn(kRoom);
    game.gotoScene(kRoom);
    game.services().store.setItemValidator(nullptr);
    game.services().store.saveInventory(items);
    game.services().inventory.displayInventory();
}

engine::Node* overlayAt(GameHarness& game, const std::string& name, engine::Vec2 topLeft) {
    for (const auto& child : game.engine().stage().overlay().children()) {
        const engine::Size s = child->size();
        if (child->name == name && std::abs(child->x - s.width / 2 - topLeft.x) < 1e-6 &&
            std::abs(child->y - s.height / 2 - topLeft.y) < 1e-6) {
            return child.get();
        }
    }
    return nullptr;
}

void touchAt(GameHarness& game, const std::string& name, engine::Vec2 topLeft) {
    if (engine::Node* n = overlayAt(game, name, topLeft)) game.tap(n->x, n->y);
}

void openByTouch(GameHarness& game) {
    touchAt(game, layout::kClosedCaseImage, layout::kClosedCase);
}

const std::vector<std::string> kSixItems{"shovel",    "screwDriver", "MapComplete",
                                         "I_PitKeyA", "PuzzleAs",    "extraA"};

// ---- controls ----

std::function<engine::Node*(GameHarness&)> overlayObject(const char* name, engine::Vec2 topLeft) {
    return [name, topLeft](GameHarness& game) { return overlayAt(game, name, topLeft); };
}

std::function<engine::Node*(GameHarness&)> box(int slot) {
    return overlayObject(layout::kBoxImage, layout::boxAt(slot));
}

Moment pickIcon(const char* name, std::size_t icon) {
    return {name, [](GameHarness& game) { game.gotoScene(story::kChoiceSlide); }, 700,
            [icon](GameHarness& game) { return &game.node(story::responseIcons()[icon].image); },
            3400};
}

const std::vector<Moment>& moments() {
    static const std::vector<Moment> table{
        // The start menu's first level slides in over 3000 ms; the logo flickers throughout.
        {"OptionsWhileTheFirstLevelOfASavedGameSlidesIn",
         [](GameHarness& game) {
             savedGame(game);
             startMenu(game);
         },
         3000,
         sceneObject(kOptions),
         3000,
         {kFlickeringLogo}},
        {"OptionsWhileTheFirstLevelOfANewGameSlidesIn",
         startMenu,
         3000,
         sceneObject(kOptions),
         3000,
         {kFlickeringLogo}},
        // The second level fades in one button after another until 2800 ms.
        {"ResetGameWhileTheSecondLevelFadesIn",
         [](GameHarness& game) {
             savedGame(game);
             secondLevel(game);
         },
         2800,
         sceneObject(kResetGame),
         800,
         {kFlickeringLogo}},
        {"MusicVolumeWhileTheSecondLevelFadesIn",
         [](GameHarness& game) {
             savedGame(game);
             secondLevel(game);
         },
         2800,
         sceneObject(kMusicVolume),
         700,
         {kFlickeringLogo}},
        {"MusicVolumeWhileTheSecondLevelOfANewGameFadesIn",
         secondLevel,
         2300,
         sceneObject(kMusicVolume),
         700,
         {kFlickeringLogo}},
        // The icons pop up one after another until 700 ms; the picked one fades for 3300 ms.
        pickIcon("FirstIconWhileTheIconsPopUp", 0),
        pickIcon("SecondIconWhileTheIconsPopUp", 1),
        pickIcon("ThirdIconWhileTheIconsPopUp", 2),
        // The strip opens until 600 ms (650 with items in it), a new item grows in 400 ms after
        // its slot's delay; the selection line fades in until 1350 ms after a choice.
        {"ItsSlotWhileTheFirstItemGrowsIn",
         [](GameHarness& game) {
             briefcaseWith(game, {});
             game.services().inventory.addObject("shovel");
         },
         600, box(1), 1400},
        {"ItsSlotWhileTheFifthItemGrowsIn",
         [](GameHarness& game) {
             briefcaseWith(game, {"PuzzleAs", "MapComplete", "shovel", "screwDriver"});
             game.services().inventory.addObject("I_PitKeyA");
         },
         850, box(5), 1400},
        // Closed while the chosen item still grows in: it keeps the size it was chosen at.
        {"TheOpenBriefcaseWhileAChosenItemGrowsIn",
         [](GameHarness& game) {
             briefcaseWith(game, {});
             game.services().inventory.addObject("shovel");
             game.advance(100);
             touchAt(game, layout::kBoxImage, layout::boxAt(1));
         },
         350, overlayObject(layout::kOpenCaseImage, layout::kOpenCase), 1400},
        {"ASlotWhileTheStripOpens",
         [](GameHarness& game) {
             briefcaseWith(game, {"shovel", "screwDriver"});
             openByTouch(game);
         },
         650, box(2), 1400},
        {"TheOpenBriefcaseWhileTheStripOpens",
         [](GameHarness& game) {
             briefcaseWith(game, {"shovel", "screwDriver"});
             openByTouch(game);
         },
         650, overlayObject(layout::kOpenCaseImage, layout::kOpenCase), 1400},
        {"TheClosedBriefcaseWhileTheStripCloses",
         [](GameHarness& game) {
             briefcaseWith(game, {"shovel", "screwDriver"});
             openByTouch(game);
             game.advance(1000);
             touchAt(game, layout::kOpenCaseImage, layout::kOpenCase);
         },
         550, overlayObject(layout::kClosedCaseImage, layout::kClosedCase), 1000},
        {"TheRightArrowWhileItFadesIn",
         [](GameHarness& game) {
             briefcaseWith(game, kSixItems);
             openByTouch(game);
         },
         750, overlayObject(layout::kArrowRightImage, layout::kRightArrow), 1000},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Moments, EarlyTouch, ::testing::ValuesIn(moments()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace menu_moments
}  // namespace game_test
