// Each chapter that lands removes its rows here as it registers its scenes; the lint reports a
// row whose scene is registered, so the list only shrinks. A row names the scene and every scene
// it goes to: regions, go-tos, cut-scenes' next scenes, puzzles' outcomes.

#include "game/planned_scenes.hpp"

namespace game {

const std::vector<PlannedScene>& plannedScenes() {
    static const std::vector<PlannedScene> table = {

    };
    return table;
}

}  // namespace game
