#include "game/all_scenes.hpp"

#include "menus/menus.hpp"
#include "story/story.hpp"
#include "trail/trail.hpp"

namespace game {

void registerAllScenes(shell::SceneRegistry& registry, shell::Services& services) {
    menus::registerScenes(registry, services);
    story::registerScenes(registry, services);
    trail::registerScenes(registry, services);
}

const std::vector<shell::ExtraCommand>& extraCommands() {
    static const std::vector<shell::ExtraCommand> commands = {
        {"--dump-slides", "print every slide: scene, picture, next scene, extras, line",
         story::dumpSlides},
    };
    return commands;
}

}  // namespace game
