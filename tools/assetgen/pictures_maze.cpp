// The maze's rooms, forks and dead end: corridors of hedges whose gaps are drawn inside the
// regions the rooms test (maze/regions.hpp); the rooms touched anywhere go on straight ahead, and
// the forks' pictures split the path in two.

#include "maze/regions.hpp"
#include "tools/assetgen/paint/labyrinth.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

using paint::Gap;
using paint::MazeWalk;

// Straight ahead, for a room touched anywhere.
MazeWalk ahead(double gloom, bool withered = false) {
    return {.farLeft = 330,
            .farRight = 694,
            .gaps = {{440, 584}},
            .gloom = gloom,
            .withered = withered};
}

// The way on through the gap that the room's region holds, a little inside its edges.
MazeWalk throughTheRegion(double gloom) {
    const rooms::Region& way = maze::kWayOn;
    return {.farLeft = way.left - 40,
            .farRight = way.right + 80,
            .farTop = 120,
            .farFoot = way.bottom - 12,
            .gaps = {{way.left + 45, way.right - 55}},
            .gloom = gloom};
}

// What a fork says above its ways, one line: "Your life depends on picking the right path."
constexpr Caption kForkCaption = captionAt(places::kFadeOn, 1, 44);
// The detour's "You guessed poorly.", beside its way on.
constexpr Caption kDetourCaption = captionAt(places::kFadeOn, 1, 19);

// Two ways, left and right of a hedge between them, their openings below the fork's words.
MazeWalk fork(double gloom, bool withered = false) {
    return {.farLeft = 290,
            .farRight = 734,
            .farTop = kForkCaption.bottom + 8,
            .gaps = {{290, 400}, {624, 734}},
            .gloom = gloom,
            .withered = withered};
}

// No way on, William fallen at the foot of the hedge, above the line the dead end says.
MazeWalk deadEnd(double gloom, double veil) {
    const paint::Figure william{.who = paint::Who::William,
                                .mood = paint::Mood::Pain,
                                .x = 330,
                                .y = 300,
                                .size = 66,
                                .tilt = -96,
                                .gazeY = -0.6,
                                .light = 1,
                                .fullLength = true};
    return {.farLeft = 300,
            .farRight = 724,
            .gaps = {},
            .gloom = gloom,
            .withered = true,
            .people = {william},
            .bloodVeil = veil};
}

struct Walk {
    const char* path;
    MazeWalk walk;
    std::vector<Caption> captions = {};
};

std::vector<Walk> walks() {
    return {
        {"Maze/MazeA.jpg", ahead(0)},
        {"Maze/MazeAB.jpg", fork(0.1), {kForkCaption}},
        {"Maze/MazeB.jpg", throughTheRegion(0.15)},
        {"Maze/MazeBB.jpg", ahead(0.2)},
        {"Maze/MazeC.jpg", throughTheRegion(0.3)},
        {"Maze/MazeCB.jpg", ahead(0.35)},
        {"Maze/MazeD.jpg", throughTheRegion(0.05)},
        {"Maze/MazeDB.jpg", ahead(0)},
        {"Maze/MazeX.jpg", ahead(0.6, true), {kDetourCaption}},
        {"Maze/MazeXB.jpg", fork(0.7, true), {kForkCaption}},
        // "(You have died - again.  Please touch anywhere to restart)"
        {"Maze/WilliamDeadA.jpg", deadEnd(0.5, 0), {shortTalking(1, 58)}},
        {"Maze/WilliamDeadB.jpg", deadEnd(0.9, 0.85), {shortTalking(1, 58)}},
    };
}

}  // namespace

std::vector<Picture> mazePictures() {
    std::vector<Picture> pictures;
    for (const Walk& walk : walks()) {
        const std::string path = walk.path;
        const MazeWalk view = walk.walk;
        pictures.push_back(
            {path, paint::describe(view), 1024, 600,
             [path, view](paint::Canvas& c) { paint::paintMazeWalk(c, view, paint::seedOf(path)); },
             walk.captions});
    }
    return pictures;
}

}  // namespace assetgen
