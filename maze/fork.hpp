#pragma once
// A fork: the player guesses a way, and a draw from 0 to 100 decides whether the guess was good.
// A good one (above 70) leads back into the maze at MazeB; a poor one leads into the detour, or,
// once the player has guessed poorly before, to the dead end.

#include <string>

#include "rooms/registration.hpp"

namespace maze {

// What a poor guess does at a fork.
enum class PoorGuess {
    Detour,      // records "MazeX" and the fork's variable, and goes into the detour
    DetourOnce,  // the same the first time; once "MazeX" is recorded, the dead end
    DeadEnd,     // always the dead end
};

struct ForkRow {
    rooms::RoomRow room;  // the picture; its text on create, the briefcase shut on enter
    PoorGuess poorGuess;
    std::string variable = {};  // recorded after "MazeX" on the way into the detour
};

// Draws above this are good guesses: 30 of the 101 values.
inline constexpr int kGoodGuessAbove = 70;

// What the keyboard focus and the voice call the fork, where any touch is a guess.
inline constexpr const char* kForkPlace = "the fork in the path";

class Fork : public rooms::Room {
  public:
    Fork(shell::Services& services, const ForkRow& row);

  private:
    // Any touch on it is a guess.
    bool guess();
    const ForkRow& fork_;
};

// The scenes a fork of this row can lead to, besides what its room row names.
rooms::Extra extraOf(const ForkRow& row);

}  // namespace maze
