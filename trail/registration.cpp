#include "trail/registration.hpp"

#include "trail/trail.hpp"

namespace trail {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services) {
    registerHub(registry, services);
    registerRing(registry, services);
    registerPuzzles(registry, services);
    registerObstacles(registry, services);
}

}  // namespace trail
