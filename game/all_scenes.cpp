/*
 * Passes the registry and the services to each scene module in turn, and lists the developer
 * commands as option, help text and function. The command table is built on the first call and
 * lives until the program ends, so the reference handed out stays valid.
 */
#include "game/all_scenes.hpp"

#include "game/story_files.hpp"

#include "maze/maze.hpp"
#include "menus/menus.hpp"
#include "pit/pit.hpp"
#include "story/story.hpp"
#include "trail/trail.hpp"

namespace game {

void registerAllScenes(shell::SceneRegistry& registry, shell::Services& services) {
    menus::registerScenes(registry, services);
    story::registerScenes(registry, services);
    trail::registerScenes(registry, services);
    pit::registerScenes(registry, services);
    maze::registerScenes(registry, services);
}

const std::vector<shell::ExtraCommand>& extraCommands() {
    static const std::vector<shell::ExtraCommand> commands = {
        {"--dump-slides", "print every slide: scene, picture, next scene, extras, line",
         story::dumpSlides},
        {"--story-files",
         "print every file the scenes use, by chapter in the order the story meets them",
         printStoryFiles},
    };
    return commands;
}

}  // namespace game
