#pragma once
// The trail chapter: the trail head and its hub, the ring of trail rooms and its side paths,
// the map jigsaw, the wheel puzzle and the obstacles.

#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace trail {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace trail
