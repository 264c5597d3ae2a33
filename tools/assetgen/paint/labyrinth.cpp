// A corridor of hedges in perspective: the far hedge across, the side hedges running to it, a
// flagstone path from the viewer to each gap, and beyond each gap the pale light of the way on.

#include "tools/assetgen/paint/labyrinth.hpp"

#include <algorithm>
#include <sstream>

#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

struct Tones {
    Colour hedge, floor, path, beyond;
};

// Gloom dims the hedge, floor and path far more than the light beyond. At gloom 1, k is 0.45, so
// they keep 45% of their brightness while the light keeps 0.8 + 0.2 * 0.45 = 89%, and the ways on
// stand out at night.
Tones tonesOf(const MazeWalk& walk) {
    const double k = 1 - 0.55 * walk.gloom;
    const Colour hedge = walk.withered ? Colour{0.24, 0.19, 0.12} : Colour{0.15, 0.22, 0.14};
    return {hedge.scaled(k), Colour{0.2, 0.19, 0.17}.scaled(k), Colour{0.46, 0.44, 0.4}.scaled(k),
            Colour{0.72, 0.74, 0.72}.scaled(0.8 + 0.2 * k)};
}

void hedgeTexture(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1,
                  const Colour& hedge) {
    // One dab for every 90 square pixels keeps the leaves equally dense on any piece. The default
    // far hedge without gaps, 424 x 190, gets 895. The corners must come in ascending order, or
    // the area turns negative.
    const int count = static_cast<int>((x1 - x0) * (y1 - y0) / 90);
    dabs(cr, rng, x0, y0, x1, y1, count, 5, hedge.scaled(0.35).withAlpha(0.6),
         hedge.scaled(1.8).withAlpha(0.45));
}

// The way on beyond a gap: a pale sky, a smaller corridor going away, and the path into it.
void beyond(cairo_t* cr, const MazeWalk& walk, const Gap& gap, const Tones& tones) {
    const double cx = (gap.left + gap.right) / 2;
    const double w = gap.right - gap.left;
    const double foot = walk.farFoot;
    const double top = walk.farTop;
    cairo_save(cr);
    // The clip holds the sky, the walls and the glow inside the gap, with two pixels to spare
    // above the hedge's top.
    cairo_rectangle(cr, gap.left, top - 2, w, foot - top + 2);
    cairo_clip(cr);
    cairo_rectangle(cr, gap.left, 0, w, foot);
    fillVertical(cr, top, foot, tones.beyond.scaled(0.8), tones.beyond);
    // The small corridor's floor ends 30% of the way up the gap: with the default top 130 and foot
    // 320, at 263.
    const double farFoot = foot - (foot - top) * 0.3;
    // The same wall mirrored about the gap's middle. The far ends stand 0.18 of the width to
    // either side, so a gap 100 wide leaves 36 between them.
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? gap.left : gap.right;
        polygonPath(cr, {{edge, top + (foot - top) * 0.05},
                         {cx + side * w * 0.18, top + (foot - top) * 0.35},
                         {cx + side * w * 0.18, farFoot},
                         {edge, foot}});
        setColour(cr, tones.hedge.mix(tones.beyond, 0.45));
        cairo_fill(cr);
    }
    polygonPath(cr, {{gap.left + w * 0.15, foot},
                     {cx - w * 0.12, farFoot},
                     {cx + w * 0.12, farFoot},
                     {gap.right - w * 0.15, foot}});
    setColour(cr, tones.path.mix(tones.beyond, 0.4));
    cairo_fill(cr);
    // Drawn last, so that the light falls over the walls and the path alike.
    glow(cr, cx, farFoot - (foot - top) * 0.1, w * 0.5, (foot - top) * 0.5,
         Colour{1.0, 0.96, 0.85, 0.55});
    cairo_restore(cr);
}

// The solid pieces are what is left between the gaps. With the default edges and gaps 400..460 and
// 560..620 they are 300..400, 460..560 and 620..724. The gaps must run from left to right without
// overlapping, because x moves to each gap's right edge in turn. No gaps gives one unbroken hedge,
// and a gap touching an end leaves no piece there.
void farHedge(cairo_t* cr, Rng& rng, const MazeWalk& walk, const Tones& tones) {
    double x = walk.farLeft;
    std::vector<Gap> solid;
    for (const Gap& gap : walk.gaps) {
        if (gap.left > x) solid.push_back({x, gap.left});
        x = gap.right;
    }
    if (walk.farRight > x) solid.push_back({x, walk.farRight});
    for (const Gap& gap : walk.gaps) {
        noteDrawn(cr, Feature::Opening, gap.left, walk.farTop, gap.right, walk.farFoot);
    }
    for (const Gap& piece : solid) {
        cairo_rectangle(cr, piece.left, walk.farTop, piece.right - piece.left,
                        walk.farFoot - walk.farTop);
        fillVertical(cr, walk.farTop, walk.farFoot, tones.hedge.scaled(0.85),
                     tones.hedge.scaled(0.55));
        hedgeTexture(cr, rng, piece.left, walk.farTop, piece.right, walk.farFoot, tones.hedge);
    }
}

void sideHedges(cairo_t* cr, Rng& rng, const MazeWalk& walk, const Tones& tones) {
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? 0 : kW;
        const double far = side < 0 ? walk.farLeft : walk.farRight;
        // The lower corners, at kH - 30 and at the far hedge's foot, are those of the floor in
        // floorAndPaths; move one and the other must follow.
        polygonPath(cr, {{edge, -10}, {far, walk.farTop}, {far, walk.farFoot}, {edge, kH - 30}});
        const Colour lit = tones.hedge.scaled(1.1);
        const Colour deep = tones.hedge.scaled(0.45);
        // The gradient runs from left to right on both sides, so the colours are swapped to keep
        // the lit end by the viewer and the dark end at the far hedge.
        fillHorizontal(cr, std::min(edge, far), std::max(edge, far), side < 0 ? lit : deep,
                       side < 0 ? deep : lit);
        cairo_save(cr);
        // The hedge is a slanted shape but hedgeTexture scatters over an upright box, so the same
        // outline is laid again as a clip to cut off the dabs outside it.
        polygonPath(cr, {{edge, -10}, {far, walk.farTop}, {far, walk.farFoot}, {edge, kH - 30}});
        cairo_clip(cr);
        hedgeTexture(cr, rng, std::min(edge, far), 0, std::max(edge, far), kH, tones.hedge);
        cairo_restore(cr);
    }
}

// The floor between the hedges, and a path of paler flagstones from the viewer to each gap.
void floorAndPaths(cairo_t* cr, Rng& rng, const MazeWalk& walk, const Tones& tones) {
    polygonPath(cr, {{0, kH - 30},
                     {walk.farLeft, walk.farFoot},
                     {walk.farRight, walk.farFoot},
                     {kW, kH - 30},
                     {kW, kH},
                     {0, kH}});
    fillVertical(cr, walk.farFoot, kH, tones.floor.scaled(0.8), tones.floor.scaled(1.2));
    // At a fork the paths share one starting point at the bottom of the picture; a single path
    // starts below the middle of the far hedge. With no gaps the loop does not run and the floor
    // has no path.
    const double near = walk.gaps.size() > 1 ? 512 : (walk.farLeft + walk.farRight) / 2;
    for (const Gap& gap : walk.gaps) {
        const double w = gap.right - gap.left;
        polygonPath(cr, {{near - 200, kH},
                         {gap.left + w * 0.12, walk.farFoot},
                         {gap.right - w * 0.12, walk.farFoot},
                         {near + 200, kH}});
        fillVertical(cr, walk.farFoot, kH, tones.path.scaled(0.85), tones.path.scaled(1.1));
    }
    dabs(cr, rng, 0, walk.farFoot, kW, kH, 900, 3.5, Colour{0.05, 0.05, 0.05, 0.45},
         tones.path.scaled(1.2).withAlpha(0.3));
    // The joints of the flagstones, closer together towards the far end.
    for (int joint = 1; joint < 8; ++joint) {
        // Squaring t crowds the joints towards the far edge: the first lies 1/64 of the way down
        // the floor and the seventh 49/64. Their width grows from 1.25 to 2.75 to match.
        const double t = joint / 8.0;
        const double y = walk.farFoot + (kH - walk.farFoot) * t * t;
        strokeLine(cr, 0, y, kW, y, 1 + 2 * t, Colour{0.04, 0.04, 0.04, 0.35});
    }
}

}  // namespace

// Paints from back to front, then applies the effects. One Rng passes through the hedges and the
// floor in turn, so adding, dropping or reordering a step that draws from it changes what later
// steps paint from the same seed.
void paintMazeWalk(Canvas& canvas, const MazeWalk& walk, std::uint32_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    const Tones tones = tonesOf(walk);
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillVertical(cr, 0, walk.farTop, tones.beyond.scaled(0.3), tones.beyond.scaled(0.6));
    farHedge(cr, rng, walk, tones);
    for (const Gap& gap : walk.gaps) beyond(cr, walk, gap, tones);
    floorAndPaths(cr, rng, walk, tones);
    // After the floor, because the dabs and the joints there run the full width of the picture and
    // the side hedges have to cover their ends.
    sideHedges(cr, rng, walk, tones);
    // Blur and mist come before the people, so the scenery is soft and hazy while the figures stay
    // clear of both.
    blur(canvas, 1);
    addMist(canvas, {.density = 0.12 + 0.1 * walk.gloom, .top = 0.3, .bottom = 0.9}, seed);
    for (const Figure& figure : walk.people) drawFigure(cr, figure);
    if (walk.bloodVeil > 0) {
        // Clear within a quarter of the picture's height from the centre, then thickening
        // outwards. Full strength lies 0.62 of the width away, beyond the middle of the left and
        // right edges at 0.5, so the veil is still gathering there.
        cairo_pattern_t* veil =
            cairo_pattern_create_radial(kW / 2, kH / 2, kH * 0.25, kW / 2, kH / 2, kW * 0.62);
        cairo_pattern_add_color_stop_rgba(veil, 0, 0.2, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(veil, 1, 0.25, 0.01, 0.01, walk.bloodVeil);
        cairo_rectangle(cr, 0, 0, kW, kH);
        cairo_set_source(cr, veil);
        cairo_fill(cr);
        // The context holds its own reference to the pattern it has as source, so this gives up
        // just ours.
        cairo_pattern_destroy(veil);
    }
    // Brush strokes finer than the default 3; the rest of the Look keeps its defaults.
    finish(canvas, {.brush = 2}, seed);
}

// Writes out the walk's numbers, then its gaps and people in the order they are stored. The seed
// is not part of a MazeWalk and so does not appear.
std::string describe(const MazeWalk& walk) {
    std::ostringstream out;
    out << "maze walk " << walk.farLeft << ".." << walk.farRight << " x " << walk.farTop << ".."
        << walk.farFoot << "; gloom " << walk.gloom << (walk.withered ? "; withered" : "")
        << "; veil " << walk.bloodVeil;
    for (const Gap& gap : walk.gaps) out << "; gap " << gap.left << ".." << gap.right;
    for (const Figure& figure : walk.people) out << "; " << describe(figure);
    return out.str();
}

}  // namespace assetgen::paint
