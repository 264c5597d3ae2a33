#pragma once
// A full-screen picture as a recipe: a place, the people in it and how thick the mist lies.
// Pictures of one kind are rows of a table of these.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/settings.hpp"

namespace assetgen::paint {

struct Scene {
    Setting setting = Setting::Black;
    std::vector<Figure> people;   // in front, sharp
    std::vector<Figure> distant;  // painted with the background, out of focus
    int focus = 3;                // blur of the background behind the people
    double mist = 0.3;
    // A picture's own paths, doors and props: `behind` is drawn over the place with the distant
    // people, `inFront` over the people; `sceneryRecipe` names them for the fingerprint.
    std::function<void(cairo_t*)> behind = {};
    std::function<void(cairo_t*)> inFront = {};
    std::string sceneryRecipe = {};
    // The people stand behind a near edge (the breakfast table, a bank of earth) that hides
    // them from this height down, leaving the ground under the captions calm.
    double nearEdge = kH;
};

void paintScene(Canvas& canvas, const Scene& scene, std::uint32_t seed);
std::string describe(const Scene& scene);

}  // namespace assetgen::paint
