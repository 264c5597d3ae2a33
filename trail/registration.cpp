#include "trail/trail.hpp"

namespace trail {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services) {
    registerPuzzles(registry, services);
    registerObstacles(registry, services);
}

}  // namespace trail
