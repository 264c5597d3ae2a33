#pragma once
// The trail chapter: its scenes, registered under their names.

#include "shell/scene_registry.hpp"
#include "shell/services.hpp"

namespace trail {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services);

// One call a family of the chapter's scenes.
void registerPuzzles(shell::SceneRegistry& registry, shell::Services& services);
void registerObstacles(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace trail
