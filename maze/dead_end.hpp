#pragma once
// MazeDead: William lost among the hedges. The first touch darkens the picture and tells the
// player how to go on; a touch on the darkening picture starts the maze again at MazeA, with
// everything recorded so far.

#include "rooms/room.hpp"

namespace maze {

inline constexpr const char* kDyingPicture = "Maze/WilliamDeadB.jpg";
// What the keyboard focus and the voice call its places: the way on, then the restart.
inline constexpr const char* kDeadEndPlace = "the dead end";
inline constexpr const char* kRestartPlace = "restart";
inline constexpr double kDyingFadeMs = 3000;

class DeadEnd : public rooms::Room {
  public:
    using Room::Room;
    void create(const engine::Params& params) override;

  private:
    // The first touch, anywhere: reached only while the dying picture above is still wholly
    // transparent.
    bool die();
    bool restart(const engine::TouchEvent& event);

    engine::Image* dying_ = nullptr;
};

}  // namespace maze
