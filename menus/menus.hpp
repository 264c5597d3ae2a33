#pragma once
// The menu scenes: the start menu, the credits, the showcase and the pass-through scenes.

#include "shell/scene_registry.hpp"
#include "shell/services.hpp"

namespace menus {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace menus
