#pragma once
// The names of the menu scenes and of the scenes they lead to.

#include "shell/core/scene_names.hpp"

namespace menus {

using shell::kStartMenu;
inline constexpr const char* kCreditsMenu = "creditsMenu";
inline constexpr const char* kOtherGamesMenu = "OtherGamesMenu";
inline constexpr const char* kResetGame = "resetGame";
inline constexpr const char* kReturnGame = "returnGame";
// Where every new game begins.
inline constexpr const char* kFirstScene = "morningHomeStart";

inline constexpr const char* kBlackFrameImage = "Images/BlackFrame.jpg";
inline constexpr const char* kBackImage = "Images/Back.png";

}  // namespace menus
