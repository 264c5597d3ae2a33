#pragma once
// The menu scenes: the start menu, the credits, the showcase and the pass-through scenes.

#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace menus {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace menus
