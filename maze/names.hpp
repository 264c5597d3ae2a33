#pragma once
// The maze's scene names and saved variables that more than one of its scenes name.

namespace maze {

inline constexpr const char* kMazeA = "MazeA";
inline constexpr const char* kMazeB = "MazeB";
inline constexpr const char* kDetour = "MazeX";
inline constexpr const char* kDeadEnd = "MazeDead";
// Recorded on every poor guess at a fork: from then on the maze is harsher.
inline constexpr const char* kGuessedPoorly = "MazeX";

}  // namespace maze
