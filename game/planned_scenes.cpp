// Each chapter that lands removes its rows here as it registers its scenes; the lint reports a
// row whose scene is registered, so the list only shrinks. A row names the scene and every scene
// it goes to: regions, go-tos, cut-scenes' next scenes, puzzles' outcomes.

#include "game/planned_scenes.hpp"

namespace game {

const std::vector<PlannedScene>& plannedScenes() {
    static const std::vector<PlannedScene> table = {
        // The jigsaw returns to the scene that opened it, and after the hand butterfly to the
        // trail's second chain.
        {"MapForPit", {"pathConversation22"}},
        {"PathFWheelPuzzle", {"PathF"}},
        // The trail's obstacles and the crossing of the dunes.
        {"PathBA", {"PathB", "PathBAPool", "PathBB"}},
        {"PathBAPool", {"PathBA"}},
        {"PathBB", {"PathBC"}},
        {"PathEB", {"PathEA"}},
        {"PathF", {"PathE", "PathG", "PathFWheelPuzzle"}},

    };
    return table;
}

}  // namespace game
