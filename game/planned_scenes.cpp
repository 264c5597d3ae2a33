// Each chapter that lands removes its rows here as it registers its scenes; the lint reports a
// row whose scene is registered, so the list only shrinks. A row names the scene and every scene
// it goes to: regions, go-tos, cut-scenes' next scenes, puzzles' outcomes.

#include "game/planned_scenes.hpp"

namespace game {

const std::vector<PlannedScene>& plannedScenes() {
    static const std::vector<PlannedScene> table = {
        // The trail: the head and the hub with Nessa's hints.
        {"PathANessa", {"pathConversation1"}},
        {"PathAMoney", {"PathAHandButteryfly"}},
        // Left only through the briefcase, whose map piece opens the jigsaw.
        {"PathAHandButteryfly", {"MapForPit"}},
        {"PathA",
         {"pathConversationHint1", "pathConversationHint2", "pathConversationHint3",
          "pathConversationHint7", "pathConversationHint4", "pathConversationHint5",
          "pathConversationHint6", "PathB"}},
        // The ring of trail rooms and its side paths.
        {"PathB", {"PathC", "PathBA", "PathA"}},
        {"PathC", {"PathCA", "PathD", "PathB"}},
        {"PathCA", {"PathCB", "PathC"}},
        {"PathCB", {"PathCC", "PathCA"}},
        {"PathCC",
         {"ianConversation1", "ianConversationNoB", "ianConversation30", "ianConversationNo",
          "PathCB"}},
        {"PathD", {"PathE", "PathC"}},
        {"PathE", {"PathF", "PathEA", "PathD"}},
        {"PathEA", {"PathEB", "PathE"}},
        {"PathG", {"PathH", "PathF"}},
        {"PathH", {"PathA", "PathG"}},

        // The pit: the places of choice, the revelation rooms and the deaths with their retries.
        {"PitA", {"PitAB"}},
        {"PitAB", {"PitACGood", "PitACBad"}},
        {"PitACA", {"PitB"}},
        {"PitB", {"PitBCGood", "PitBCBad"}},
        {"PitBCGood", {"PitD"}},
        {"PitD", {"PitDBGood", "PitDCBad"}},
        {"PitDBGood", {"PitDCGood"}},
        {"PitE", {"PitECGood", "PitECBad"}},
        {"PitEBGood", {"PitF"}},
        {"PitEBBad", {"PitEDBad"}},
        {"PitDeadA", {"PitAB"}},
        {"PitDeadB", {"PitB"}},
        {"PitDeadC", {"PitD"}},
        {"PitDeadD", {"PitE"}},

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
