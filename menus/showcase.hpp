#pragma once
// The showcase of three other games, three slides each, every chain ending back at the
// showcase's entry screen.

#include <array>

namespace menus {

inline constexpr const char* kShowcaseMOR = "gameMOR1";
inline constexpr const char* kShowcaseTEV = "gameTEV1";
inline constexpr const char* kShowcaseJU = "gameJU1";

// The entry screen's three covers sit side by side above kCoversBottom; a touch goes to the
// left one before kLeftSplit, to the right one after kRightSplit. The asset generator paints
// the covers inside these bands.
namespace showcase {
inline constexpr double kCoversBottom = 396;
inline constexpr double kLeftSplit = 340;
inline constexpr double kRightSplit = 676;
}  // namespace showcase

struct ShowcaseSlide {
    const char* name;
    const char* picture;
    const char* next;
};

inline constexpr std::array<ShowcaseSlide, 9> kShowcaseSlides{{
    {"gameMOR1", "Images/MOR1.jpg", "gameMOR2"},
    {"gameMOR2", "Images/MOR2.jpg", "gameMOR3"},
    {"gameMOR3", "Images/MOR3.jpg", "OtherGamesMenu"},
    {"gameTEV1", "Images/TEV1.jpg", "gameTEV2"},
    {"gameTEV2", "Images/TEV2.jpg", "gameTEV3"},
    {"gameTEV3", "Images/TEV3.jpg", "OtherGamesMenu"},
    {"gameJU1", "Images/JU1.jpg", "gameJU2"},
    {"gameJU2", "Images/JU2.jpg", "gameJU3"},
    {"gameJU3", "Images/JU3.jpg", "OtherGamesMenu"},
}};

}  // namespace menus
