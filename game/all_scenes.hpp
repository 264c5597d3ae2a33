#pragma once
// Every scene module of the game, registered in one place, and the developer commands the
// modules offer. The program calls these two functions and the lint (game/lint.hpp) and knows
// nothing else of the modules.
//
// A scene module that lands adds one line to each function it takes part in (all_scenes.cpp):
//   registerAllScenes:  menus::registerScenes(registry, services);
//   extraCommands:      {"--dump-slides", "print every slide chain", story::dumpSlides},
// (wrapped to return the exit code), and links its library to quarn_game in game/CMakeLists.txt.

#include <vector>

#include "shell/core/extra_command.hpp"
#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace game {

void registerAllScenes(shell::SceneRegistry& registry, shell::Services& services);

// The extra options of `quarn`; each runs instead of the game and needs no window.
const std::vector<shell::ExtraCommand>& extraCommands();

}  // namespace game
