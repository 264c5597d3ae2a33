/*
 * Enters the maze's scenes in the registry, table by table; the forks, pattern tests and quizzes
 * come with a factory that builds the scene from its row.
 */
#include <memory>

#include "maze/dead_end.hpp"
#include "maze/maze.hpp"
#include "maze/names.hpp"
#include "maze/tables.hpp"
#include "rooms/registration.hpp"

namespace maze {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services) {
    // The tables live for the whole run, so each scene can hold its row.
    rooms::registerRooms(registry, services, walkRooms());
    for (const ForkRow& row : forks()) {
        // The factory may run long after this loop is over. As `row` is itself a reference, the
        // capture refers to the table's element, not to the loop's variable, and stays good as
        // long as the table does.
        registry.add(rooms::declarationOf(row.room, "fork", extraOf(row)),
                     [&] { return std::make_unique<Fork>(services, row); });
    }
    rooms::registerRoom<DeadEnd>(
        registry, services, deadEnd(), "death scene",
        {.targets = {kMazeA}, .assets = {kDyingPicture}, .places = {kDeadEndPlace, kRestartPlace}});
    for (const PatternRow& row : patternTests()) {
        registry.add(declarationOf(row),
                     [&] { return std::make_unique<PatternPuzzle>(services, row); });
    }
    for (const QuizRow& row : quizzes()) {
        registry.add(declarationOf(row), [&] { return std::make_unique<Quiz>(services, row); });
    }
}

}  // namespace maze
