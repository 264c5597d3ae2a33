#pragma once
// The labyrinth's walks, seen down a corridor of hedges: where it goes on (one gap in the far
// hedge, two at a fork, none at a dead end), how dark it is and who lies in it. Each room's
// picture is one of these, drawn from the numbers its scene tests.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/figure.hpp"

namespace assetgen::paint {

struct Gap {
    double left, right;  // across the far hedge, from its top to its foot
};

struct MazeWalk {
    double farLeft = 300, farRight = 724;  // where the side hedges meet the far one
    double farTop = 130, farFoot = 320;    // the far hedge's top and the floor's far edge
    std::vector<Gap> gaps;                 // the ways on, lit from beyond
    double gloom = 0;                      // 0 the last light of day, 1 night
    bool withered = false;                 // dead brown hedges: the detour and the dead end
    std::vector<Figure> people = {};
    double bloodVeil = 0;  // a dark red closing in from the edges, 0..1
};

// The whole picture, finished with the painter's look.
void paintMazeWalk(Canvas& canvas, const MazeWalk& walk, std::uint32_t seed);
std::string describe(const MazeWalk& walk);

}  // namespace assetgen::paint
