/*
 * Paints a picture from back to front, and puts the same recipe into words. The place, its own
 * scenery and the distant people go down first and are blurred together, so whatever must stay
 * sharp is drawn after the blur. Mist, near people, props, the near edge and a last veil follow,
 * and moving a layer across one of these steps changes how far off it looks.
 */
#include "tools/assetgen/paint/scene.hpp"

#include <sstream>

namespace assetgen::paint {

void paintScene(Canvas& canvas, const Scene& scene, std::uint32_t seed) {
    cairo_t* cr = canvas.cr();
    // The clip ends with each group, so later layers can paint below the edge.
    const auto behindTheEdge = [&](const std::vector<Figure>& people) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, kW, scene.nearEdge);
        cairo_clip(cr);
        for (const Figure& figure : people) {
            drawFigure(cr, figure);
        }
        cairo_restore(cr);
    };
    paintBehind(canvas, scene.setting, seed);
    if (scene.behind) scene.behind(cr);
    behindTheEdge(scene.distant);
    blur(canvas, scene.focus);
    if (scene.mist > 0) {
        addMist(canvas, {.density = scene.mist, .top = 0.25, .bottom = 0.85}, seed);
    }
    behindTheEdge(scene.people);
    if (scene.inFront) scene.inFront(cr);
    paintInFront(canvas, scene.setting, seed);
    if (scene.nearEdge < kH) paintNearEdge(canvas, scene.setting, scene.nearEdge, seed);
    // A thinner veil over everything, so the people stand in the same air.
    if (scene.mist > 0) {
        addMist(canvas, {.density = scene.mist * 0.25, .top = 0.72, .bottom = 1.0, .scale = 1.6},
                seed + 1);
    }
    finish(canvas, {}, seed);
}

// Drawing callbacks can't be put into words, so sceneryRecipe has to change whenever they do.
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
    if (scene.nearEdge < kH) out << "; near edge " << scene.nearEdge;
    return out.str();
}

}  // namespace assetgen::paint
