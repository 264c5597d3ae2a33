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

        // The maze: the two pattern tests before it, by score.
        {"MazePatternPuzzle", {"mazeConversation20", "mazeConversation30", "mazeConversation25"}},
        {"MazePatternPuzzleB", {"mazeConversation30A", "mazeConversation30AA"}},
        // Its walk rooms, forks and dead end.
        {"MazeA", {"MazeAB"}},
        {"MazeAB", {"mazePuzzleA"}},
        {"MazeAC", {"MazeB", "MazeX"}},
        {"MazeB", {"MazeBB"}},
        {"MazeBB", {"mazePuzzleB"}},
        {"MazeBC", {"MazeB", "MazeDead", "MazeX"}},
        {"MazeC", {"MazeCB"}},
        {"MazeCB", {"mazePuzzleC"}},
        {"MazeCC", {"MazeB", "MazeDead", "MazeX"}},
        {"MazeD", {"MazeDB"}},
        {"MazeDB", {"MazeDC"}},
        {"MazeX", {"MazeXB"}},
        {"MazeXB", {"mazePuzzleX"}},
        {"MazeXC", {"MazeB", "MazeDead"}},
        {"MazeDead", {"MazeA"}},
        // Its quizzes: a pass leads on, a fail to the segment's fork.
        {"mazePuzzleA", {"MazeB", "MazeAC"}},
        {"mazePuzzleB", {"MazeC", "MazeBC"}},
        {"mazePuzzleC", {"MazeD", "MazeCC"}},
        {"mazePuzzleX", {"MazeD", "MazeC", "MazeB", "MazeXC"}},
    };
    return table;
}

}  // namespace game
