#pragma once
// The pit: the floor, the doors and the key, the places of choice, the revelation rooms, the dark
// pool and the deaths with their retries. Its cut-scenes are the story's.

#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace pit {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace pit
