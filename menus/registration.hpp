#pragma once
// Each menu file registers its own scenes, next to the pictures and targets it declares.

#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace menus {

void registerStartMenu(shell::SceneRegistry& registry, shell::Services& services);
void registerMenuScreens(shell::SceneRegistry& registry, shell::Services& services);
void registerShowcase(shell::SceneRegistry& registry, shell::Services& services);
void registerPassThrough(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace menus
