// The slides' full-screen pictures: each a row naming its place and who is in it, with what
// expression. Speakers stand off-centre, facing the one they talk to, head and shoulders above
// a near edge (the table, a bank, the near hedge) that keeps the ground under the slide's line
// calm: no face or coat where the words go.

#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/scene.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

using paint::Figure;
using paint::Mood;
using paint::Scene;
using paint::Setting;
using paint::Who;

struct Slide {
    const char* path;
    Scene scene;
};

// A little above the highest a slide's line starts.
constexpr double kNearEdge = kConversationCaption.top - 25;

constexpr double kLeft = -1;  // facing towards the picture's left
constexpr double kRight = 1;

// On the trail and in the maze William faces left, towards whoever speaks with him, and Nessa
// right; at breakfast they sit the other way round, leaving the top right free for the
// response icons of the choice slide.
Figure speaker(Who who, Mood mood, double x, double y, double size, double light, double facing) {
    return {.who = who,
            .mood = mood,
            .x = x,
            .y = y,
            .size = size,
            .turn = 0.25 * facing,
            .gazeX = 0.5 * facing,
            .light = light};
}
Figure william(Mood mood, double x, double y, double size, double light = -1,
               double facing = kLeft) {
    return speaker(Who::William, mood, x, y, size, light, facing);
}
Figure nessa(Mood mood, double x, double y, double size, double light = -1,
             double facing = kRight) {
    return speaker(Who::Nessa, mood, x, y, size, light, facing);
}
Figure williamAtBreakfast(Mood mood) {
    return william(mood, 400, 200, 215, -1, kRight);
}
Figure nessaAtBreakfast(Mood mood) {
    return nessa(mood, 650, 198, 215, -1, kLeft);
}
Figure ian(Mood mood, double x, double y, double size) {
    return {.who = Who::Ian,
            .mood = mood,
            .x = x,
            .y = y,
            .size = size,
            .turn = -0.3,
            .gazeX = -0.5,
            .light = 1};
}

std::vector<Slide> slides() {
    const Figure niles{.who = Who::Niles,
                       .x = 840,
                       .y = 250,
                       .size = 105,
                       .turn = -0.4,
                       .gazeX = -0.6,
                       .light = -1};
    const Figure williamLying{.who = Who::William,
                              .mood = Mood::Pain,
                              .x = 330,
                              .y = 250,
                              .size = 170,
                              .tilt = -80,
                              .gazeY = -0.5,
                              .light = -1};
    const Figure nessaAfar{
        .who = Who::Nessa, .x = 512, .y = 165, .size = 22, .light = -1, .fullLength = true};
    return {
        {"HouseMorning/WilliamSmile.jpg", {Setting::Kitchen, {williamAtBreakfast(Mood::Smile)}}},
        {"HouseMorning/WilliamFrown.jpg", {Setting::Kitchen, {williamAtBreakfast(Mood::Frown)}}},
        {"HouseMorning/WilliamSurprise.jpg",
         {Setting::Kitchen, {williamAtBreakfast(Mood::Surprise)}}},
        {"HouseMorning/NessaFGNilesBGA.jpg",
         {Setting::Kitchen, {nessaAtBreakfast(Mood::Neutral)}, {niles}, 4}},
        {"HouseMorning/NessaSmile.jpg", {Setting::Kitchen, {nessaAtBreakfast(Mood::Smile)}}},
        {"HouseMorning/NessaSerious.jpg", {Setting::Kitchen, {nessaAtBreakfast(Mood::Serious)}}},

        {"TrailImages/NessaPathNeutral.jpg",
         {Setting::Trail, {nessa(Mood::Neutral, 420, 195, 200)}}},
        {"TrailImages/NessaPathSmile.jpg", {Setting::Trail, {nessa(Mood::Smile, 420, 195, 200)}}},
        {"TrailImages/WilliamPathA.jpg", {Setting::Trail, {william(Mood::Neutral, 600, 195, 200)}}},
        {"TrailImages/PathCCWilliamSmile.jpg",
         {Setting::Camp, {william(Mood::Smile, 400, 200, 210, 1)}}},
        {"TrailImages/PathCCWilliamFrown.jpg",
         {Setting::Camp, {william(Mood::Frown, 400, 200, 210, 1)}}},
        {"TrailImages/PathCCIanA.jpg", {Setting::Camp, {ian(Mood::Neutral, 560, 200, 215)}}},
        {"TrailImages/PathCCIanB.jpg", {Setting::Camp, {ian(Mood::Smile, 560, 200, 215)}}},
        {"TrailImages/PathBC.jpg", {Setting::Dunes, {}, {}, 0, 0.25}},

        {"Pit/WilliamOnBackA.jpg", {Setting::PitFloor, {williamLying}, {}, 1, 0.15}},
        {"Pit/NessaSeriousCloser.jpg",
         {Setting::PitWalls, {nessa(Mood::Serious, 512, 200, 250, 1)}, {}, 3, 0.2}},
        {"Pit/NessaSeriousA.jpg",
         {Setting::PitWalls,
          {{.who = Who::Nessa,
            .mood = Mood::Serious,
            .x = 560,
            .y = 205,
            .size = 200,
            .turn = -0.15,
            .gazeX = -0.3,
            .gazeY = 0.7,
            .light = 1}},
          {},
          3,
          0.2}},
        {"Pit/PitACHallway.jpg", {Setting::Hallway, {}, {}, 0, 0.15}},

        {"Maze/NessaCloseUpA.jpg", {Setting::Maze, {nessa(Mood::Neutral, 470, 200, 250)}, {}, 4}},
        {"Maze/NessaCloseUpB.jpg", {Setting::Maze, {nessa(Mood::Serious, 470, 200, 250)}, {}, 4}},
        {"Maze/WilliamA.jpg", {Setting::Maze, {william(Mood::Neutral, 570, 195, 200)}}},
        {"Maze/WilliamBCloser.jpg", {Setting::Maze, {william(Mood::Frown, 550, 200, 250)}, {}, 4}},
        {"Maze/NessaMazeA.jpg", {Setting::Maze, {nessaAfar}, {}, 0, 0.35}},
        {"Maze/MazeDSign.jpg", {Setting::MazeSign, {}, {}, 0, 0.35}},
    };
}

}  // namespace

std::vector<Picture> storyPictures() {
    std::vector<Picture> pictures;
    for (const Slide& slide : slides()) {
        Scene scene = slide.scene;
        scene.nearEdge = kNearEdge;
        pictures.push_back(scenePicture(slide.path, scene, {kConversationCaption}));
    }
    return pictures;
}

}  // namespace assetgen
