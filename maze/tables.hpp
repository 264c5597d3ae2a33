#pragma once
// The maze's tables: its walk rooms, forks, dead end, pattern tests and quizzes, one row a scene.
// Together they are the maze's routing graph.

#include <vector>

#include "maze/fork.hpp"
#include "maze/pattern_puzzle.hpp"
#include "maze/quiz.hpp"
#include "rooms/room_row.hpp"

namespace maze {

const std::vector<rooms::RoomRow>& walkRooms();
const std::vector<ForkRow>& forks();
const rooms::RoomRow& deadEnd();
const std::vector<PatternRow>& patternTests();
const std::vector<QuizRow>& quizzes();

}  // namespace maze
