#include "tools/assetgen/paint/scene.hpp"

#include <sstream>

namespace assetgen::paint {

void paintScene(Canvas& canvas, const Scene& scene, std::uint32_t seed) {
    paintBehind(canvas, scene.setting, seed);
    if (scene.behind) scene.behind(canvas.cr());
    for (const Figure& figure : scene.distant) {
        drawFigure(canvas.cr(), figure);
    }
    blur(canvas, scene.focus);
    if (scene.mist > 0) {
        addMist(canvas, {.density = scene.mist, .top = 0.25, .bottom = 0.85}, seed);
    }
    for (const Figure& figure : scene.people) {
        drawFigure(canvas.cr(), figure);
    }
    if (scene.inFront) scene.inFront(canvas.cr());
    paintInFront(canvas, scene.setting, seed);
    // A thinner veil over everything, so the people stand in the same air.
    if (scene.mist > 0) {
        addMist(canvas, {.density = scene.mist * 0.25, .top = 0.72, .bottom = 1.0, .scale = 1.6},
                seed + 1);
    }
    finish(canvas, {}, seed);
}

std::string describe(const Scene& scene) {
    std::ostringstream out;
    out << nameOf(scene.setting) << "; focus " << scene.focus << "; mist " << scene.mist;
    for (const Figure& figure : scene.people) {
        out << "; " << describe(figure);
    }
    for (const Figure& figure : scene.distant) {
        out << "; distant " << describe(figure);
    }
    if (!scene.sceneryRecipe.empty()) out << "; " << scene.sceneryRecipe;
    return out.str();
}

}  // namespace assetgen::paint
