/*
 * Registers the menu scenes by handing the same registry and services to each group's own
 * function.
 */
#include "menus/menus.hpp"

#include "menus/registration.hpp"

namespace menus {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services) {
    registerStartMenu(registry, services);
    registerMenuScreens(registry, services);
    registerShowcase(registry, services);
    registerPassThrough(registry, services);
}

}  // namespace menus
