#pragma once
// Every picture the game names, as rows: its path, a description of its recipe (which is its
// fingerprint, with the painter's version) and the drawing itself. Each family of pictures keeps
// its table in a file of its own; allPictures() is the one list of them all.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/captions.hpp"
#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/scene.hpp"

namespace assetgen {

// Bumped whenever shared painting code changes what any picture or film comes out as.
inline constexpr const char* kPaintVersion = "paint 8";

struct Picture {
    std::string path;    // "Images/Continue.png": .png is written with alpha, .jpg as JPEG
    std::string recipe;  // any text that changes whenever the drawing would
    int width = 1024;
    int height = 600;
    std::function<void(paint::Canvas&)> draw;
    // Where the scenes that show it put words: no face, figure, plaque or opening drawn there.
    std::vector<Caption> captions = {};
};

// A full-screen picture of a scene, seeded by its path, with the captions its scenes show on it.
Picture scenePicture(const std::string& path, const paint::Scene& scene,
                     std::vector<Caption> captions);

std::vector<Picture> menuPictures();           // start menu, credits, showcase
std::vector<Picture> overlayPictures();        // briefcase, strip, items, choice icons
std::vector<Picture> storyPictures();          // the slides' full-screen pictures
std::vector<Picture> trailPictures();          // the trail's rooms, butterflies and map pieces
std::vector<Picture> trailPuzzlePictures();    // the map jigsaw and the wheel puzzle
std::vector<Picture> trailObstaclePictures();  // the dunes, the pool, the shed, the gate
std::vector<Picture> pitPictures();            // the pit's rooms, its arrow, its deaths
std::vector<Picture> mazePictures();           // the maze's rooms, forks and dead end
std::vector<Picture> patternTestPictures();    // the pattern test before the maze
std::vector<Picture> quizPictures();           // the maze's quizzes

std::vector<Picture> allPictures();
// The relative paths of allPictures(), in the same order: what the game may load.
std::vector<std::string> pictureNames();
// Writes `{"Images/Back.png", 110, 60},`, a line for every picture: the rows of the game's
// table of picture sizes. The file is left alone when it already holds them, so nothing is
// rebuilt for nothing. False, with the reason on stderr, when it cannot be written.
bool writePictureSizes(const std::filesystem::path& file);

}  // namespace assetgen
