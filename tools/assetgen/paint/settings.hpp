#pragma once
// The places of the story, painted behind (and some partly in front of) the figures.

#include <cstdint>

#include "tools/assetgen/paint/canvas.hpp"

namespace assetgen::paint {

enum class Setting {
    Black,     // nothing but night
    Kitchen,   // the house in the morning: a grey window, a dark wall, the breakfast table
    Trail,     // a forest path fading into mist
    Camp,      // Ian's place on the trail: a cabin's lit window among black trees
    Dunes,     // grey sand under a low sky, a stake with a red rag marking the spot
    PitWalls,  // inside the pit: earth walls, roots, a shaft of light from far above
    PitFloor,  // the pit's floor seen from above
    Hallway,   // a stone passage behind a door, lit by sconces
    Maze,      // hedge walls of the labyrinth in fog
    MazeSign,  // the maze's last turn, a weathered signpost
    Woods,     // the trail's forest with no path through it: a room draws its own ways
};

// The middle of the maze's way out, where its signpost points and the ending walks.
struct WayOut {
    double x, y;
};
inline constexpr WayOut kMazeWayOut{609, 250};

// Paints the whole canvas.
void paintBehind(Canvas& canvas, Setting setting, std::uint32_t seed);
// What stands between the camera and the figures (the breakfast table, say); often nothing.
void paintInFront(Canvas& canvas, Setting setting, std::uint32_t seed);

// The near edge of the place from `top` down, dark and even, with nothing on it: the table's
// edge in the kitchen, a bank of earth on the trail, the near hedge in the maze.
void paintNearEdge(Canvas& canvas, Setting setting, double top, std::uint32_t seed);

const char* nameOf(Setting setting);

}  // namespace assetgen::paint
