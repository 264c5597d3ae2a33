#pragma once
// Each family of the trail's scenes registers itself, next to what it declares.

#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace trail {

// The trail head, the hub and the close-up of the hand butterfly.
void registerHub(shell::SceneRegistry& registry, shell::Services& services);
// The walk rooms of the ring and its side paths.
void registerRing(shell::SceneRegistry& registry, shell::Services& services);
// The map jigsaw and the wheel puzzle.
void registerPuzzles(shell::SceneRegistry& registry, shell::Services& services);
// The dunes, the pool, the crossing, the shed and the gate.
void registerObstacles(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace trail
