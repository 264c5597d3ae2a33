// The pit's rooms: the floor and its way on, the doors and the key, the ladders, the planks and
// the pools with their plaques, each drawn inside the regions the rooms test (pit/regions.hpp);
// the revelation rooms dark and lit; William where he fell, and hours later. The slides' and the
// hallway's pictures of the pit are the story's.

#include <cmath>
#include <functional>
#include <sstream>

#include "pit/regions.hpp"
#include "tools/assetgen/captions.hpp"
#include "tools/assetgen/paint/drawn.hpp"
#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/items.hpp"
#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/settings.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

using paint::kH;
using paint::kW;

using namespace paint;
using pit::Region;

// Bumped whenever a painter of this file changes what it draws.
constexpr const char* kPitVersion = "pit 4";

constexpr Colour kWood{0.3, 0.22, 0.15};
constexpr Colour kBrass{0.72, 0.58, 0.3};
constexpr Colour kStone{0.22, 0.2, 0.18};
constexpr Colour kPoolGlow{0.45, 0.95, 0.85};
constexpr Colour kWarmLight{1.0, 0.85, 0.6};

std::string describe(const Region& r) {
    std::ostringstream out;
    out << r.leftOnStage() << "," << r.topOnStage() << "," << r.rightOnStage(kW) << ","
        << r.bottomOnStage(kH);
    return out.str();
}

// The region drawn `by` points inside its bounds, so that what is drawn is touched inside it.
struct Box {
    double x0, y0, x1, y1;
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};
Box inside(const Region& r, double by = 4) {
    return {r.leftOnStage() + by, r.topOnStage() + by, r.rightOnStage(kW) - by,
            r.bottomOnStage(kH) - by};
}

// How a picture of the pit is finished: as the player first sees it, in the dark before the
// voice, or lit while the voice speaks.
enum class Light { Plain, Dark, Lit };

Look lookOf(Light light) {
    Look look;
    look.desaturate = 0.35;
    if (light == Light::Dark) {
        look.shadowTint = {0.55, 0.6, 0.7};
        look.lightTint = {0.62, 0.62, 0.66};
        look.vignette = 0.8;
    } else if (light == Light::Lit) {
        look.lightTint = {1.08, 1.0, 0.86};
        look.vignette = 0.35;
    }
    return look;
}

const char* nameOf(Light light) {
    return light == Light::Dark ? "dark" : light == Light::Lit ? "lit" : "plain";
}

// A picture of the pit: its setting, what stands in it, a low mist and the finish.
// A picture shorter than the stage ends in the dark below it: its last rows fade to black, so
// no edge shows where it meets the stage.
void fadeToTheDark(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double height = canvas.height();
    cairo_rectangle(cr, 0, height - 110, kW, 110);
    fillVertical(cr, height - 110, height, Colour{0, 0, 0, 0}, Colour{0, 0, 0, 1});
}

void paintPit(Canvas& canvas, Setting setting, std::uint32_t seed, Light light,
              const std::function<void(Canvas&)>& things) {
    paintBehind(canvas, setting, seed);
    things(canvas);
    addMist(canvas, {.density = 0.22, .top = 0.55, .bottom = 1.0}, seed);
    finish(canvas, lookOf(light), seed);
}

// A brass plate with lines of engraving and four screws.
void plate(cairo_t* cr, const Box& b) {
    noteDrawn(cr, Feature::Plaque, b.x0, b.y0, b.x1, b.y1);
    glow(cr, b.cx(), b.cy(), b.w() * 0.9, b.h() * 0.9, kBrass.withAlpha(0.25));
    roundedRect(cr, b.x0, b.y0, b.w(), b.h(), 4);
    fillVertical(cr, b.y0, b.y1, kBrass.scaled(1.25), kBrass.scaled(0.7));
    roundedRect(cr, b.x0, b.y0, b.w(), b.h(), 4);
    cairo_set_line_width(cr, 2);
    setColour(cr, kBrass.scaled(0.35));
    cairo_stroke(cr);
    const int rows = std::max(2, static_cast<int>(b.h() / 11) - 1);
    for (int row = 1; row <= rows; ++row) {
        const double y = b.y0 + b.h() * row / (rows + 1);
        const double end = row == rows ? 0.6 : 1.0;
        // Words too small to read from here, cut deep enough to show there are words.
        const double right = b.x0 + 8 + (b.w() - 16) * end;
        for (double x = b.x0 + 8; x < right; x += 7) {
            strokeLine(cr, x, y, std::min(right, x + 5), y, 2, kBrass.scaled(0.28));
        }
    }
    for (const double x : {b.x0 + 4, b.x1 - 4}) {
        for (const double y : {b.y0 + 4, b.y1 - 4}) fillEllipse(cr, x, y, 1.8, 1.8, kInk);
    }
}

// A plaque on a wooden post planted in the ground: the plate takes the top of the box, down to
// `plateBottom`.
void plaqueOnPost(cairo_t* cr, const Box& b, double plateBottom) {
    cairo_rectangle(cr, b.cx() - 5, plateBottom - 4, 10, b.y1 - plateBottom + 4);
    fillHorizontal(cr, b.cx() - 5, b.cx() + 5, kWood.scaled(1.2), kWood.scaled(0.5));
    plate(cr, {b.x0, b.y0, b.x1, plateBottom});
}

// ---- The floor ----

void pitFloorWay(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Box way = inside(pit::kWayToTheDoors, 14);
    const double top = 150;
    // The ground running to the opening.
    polygonPath(cr, {{220, kH}, {860, kH}, {way.x1 - 30, way.y1}, {way.x0 + 30, way.y1}});
    fillVertical(cr, way.y1, kH, kStone.scaled(1.4), kStone.scaled(0.8));
    // The opening in the rock: an arch of darkness with a glimmer far in.
    cairo_move_to(cr, way.x0, way.y1);
    cairo_line_to(cr, way.x0, top + 90);
    cairo_curve_to(cr, way.x0 + 40, top - 10, way.x1 - 40, top - 10, way.x1, top + 90);
    cairo_line_to(cr, way.x1, way.y1);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 22);
    setColour(cr, kStone.scaled(0.6));
    cairo_stroke_preserve(cr);
    fillVertical(cr, top, way.y1, kInk, kInk.mix(kStone, 0.4));
    glow(cr, way.cx(), way.y1 - 120, 110, 90, kWarmLight.withAlpha(0.3));
    fillEllipse(cr, way.cx(), way.y1 - 120, 14, 22, kWarmLight.withAlpha(0.7));
}

// ---- The doors and the key ----

void door(Canvas& canvas, const pit::DoorRegions& regions, const char* letter, Rng& rng) {
    cairo_t* cr = canvas.cr();
    const Box d = inside(regions.door, 6);
    // The stone frame, and the planks of the door inside it.
    cairo_rectangle(cr, d.x0 - 16, d.y0 - 18, d.w() + 32, d.h() + 18);
    setColour(cr, kStone.scaled(1.3));
    cairo_fill(cr);
    constexpr int kPlanks = 4;
    for (int i = 0; i < kPlanks; ++i) {
        const double x = d.x0 + d.w() * i / kPlanks;
        cairo_rectangle(cr, x, d.y0, d.w() / kPlanks - 2, d.h());
        fillHorizontal(cr, x, x + d.w() / kPlanks, kWood.scaled(rng.range(0.9, 1.2)),
                       kWood.scaled(rng.range(0.6, 0.8)));
    }
    for (const double t : {0.12, 0.85}) {
        cairo_rectangle(cr, d.x0, d.y0 + d.h() * t, d.w(), 16);
        setColour(cr, kAsh.scaled(0.45));
        cairo_fill(cr);
        for (int rivet = 0; rivet < 6; ++rivet) {
            fillEllipse(cr, d.x0 + 14 + (d.w() - 28) * rivet / 5, d.y0 + d.h() * t + 8, 3, 3,
                        kAsh.scaled(0.8));
        }
    }
    plate(cr, inside(regions.plaque, 4));
    // The keyhole's brass escutcheon.
    const Box k = inside(regions.keyhole, 6);
    fillEllipse(cr, k.cx(), k.cy(), k.w() / 2, k.h() / 2, kBrass.scaled(0.9));
    fillEllipse(cr, k.cx(), k.cy() - 4, 5, 5, kInk);
    polygonPath(cr, {{k.cx() - 3, k.cy() - 2},
                     {k.cx() + 3, k.cy() - 2},
                     {k.cx() + 5, k.cy() + 10},
                     {k.cx() - 5, k.cy() + 10}});
    setColour(cr, kInk);
    cairo_fill(cr);
    drawCentred(canvas, {.text = letter, .size = 34, .bold = true}, d.cx(), d.y0 - 26, 60);
}

void doorsAndKey(Canvas& canvas, bool withKey) {
    cairo_t* cr = canvas.cr();
    Rng rng(17);
    door(canvas, pit::kDoorA, "A", rng);
    door(canvas, pit::kDoorB, "B", rng);
    // The key hangs on a nail between the doors, in a little light of its own.
    const Box key = inside(pit::kKey, 6);
    glow(cr, key.cx(), key.cy(), key.w(), key.h(), kWarmLight.withAlpha(0.45));
    fillEllipse(cr, key.cx(), key.y0 + 2, 3, 3, kAsh);
    if (withKey) {
        const double size = std::min(key.w(), key.h());
        drawItem(cr, Item::Key, key.cx() - size / 2, key.y0, size);
    }
}

// ---- The ladders ----

void ladder(cairo_t* cr, const Region& region, const Colour& paintColour) {
    const Box b = inside(region, 8);
    for (const double x : {b.x0 + 5, b.x1 - 5}) {
        cairo_rectangle(cr, x - 5, 0, 10, kH);
        fillHorizontal(cr, x - 5, x + 5, paintColour.scaled(1.2), paintColour.scaled(0.55));
    }
    for (double y = 18; y < kH; y += 44) {
        strokeLine(cr, b.x0 + 5, y + 3, b.x1 - 5, y + 3, 7, Colour{0, 0, 0, 0.5});
        strokeLine(cr, b.x0 + 5, y, b.x1 - 5, y, 7, paintColour);
    }
}

void ladders(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    ladder(cr, pit::kRedLadder, kRedLadderPaint);
    ladder(cr, pit::kBlueLadder, kBlueLadderPaint);
    for (const Region& plaque : {pit::kRedLadderPlaque, pit::kBlueLadderPlaque}) {
        const Box b = inside(plaque, 4);
        plaqueOnPost(cr, b, b.cy());
    }
}

// ---- The planks ----

// A plank laid from the near edge away over the chasm, narrowing with the distance.
void plank(cairo_t* cr, double nearX, double nearY, double nearWidth, double farX, double farY,
           double farWidth) {
    polygonPath(cr, {{nearX - nearWidth / 2, nearY},
                     {nearX + nearWidth / 2, nearY},
                     {farX + farWidth / 2, farY},
                     {farX - farWidth / 2, farY}});
    fillVertical(cr, farY, nearY, kWood.scaled(0.7), kWood.scaled(1.3));
    for (const double t : {-0.2, 0.15}) {
        strokeLine(cr, nearX + nearWidth * t, nearY, farX + farWidth * t, farY, 1.5,
                   kWood.scaled(0.45));
    }
}

// The chasm the planks cross: the far ledge, the dark, the near edge at the bottom.
void chasm(cairo_t* cr, double farLedge, double nearEdge, double bottom) {
    cairo_rectangle(cr, 0, farLedge, kW, 40);
    fillVertical(cr, farLedge, farLedge + 40, kStone.scaled(1.6), kStone.scaled(0.7));
    cairo_rectangle(cr, 0, farLedge + 40, kW, nearEdge - farLedge - 40);
    fillVertical(cr, farLedge + 40, nearEdge, kInk.mix(kStone, 0.3), kInk);
    cairo_rectangle(cr, 0, nearEdge, kW, bottom - nearEdge);
    fillVertical(cr, nearEdge, bottom, kStone.scaled(1.5), kStone.scaled(0.9));
}

constexpr double kFarLedge = 212;

void planks(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    chasm(cr, kFarLedge, 440, pit::kPlanksHeight);
    const double arrowCentre = pit::kArrowSize / 2.0;
    const double left = pit::kLeftPlankArrow.x + arrowCentre;
    const double right = pit::kRightPlankArrow.x + arrowCentre;
    plank(cr, left, pit::kPlanksHeight, 120, left - 30, kFarLedge + 24, 40);
    plank(cr, right, pit::kPlanksHeight, 120, right - 30, kFarLedge + 24, 40);
    // The claim's second line runs right across the room: both plates end above it.
    const double plateBottom = places::kFadeOn.y + places::kLineStep - 4;
    plaqueOnPost(cr, inside(pit::kLeftPlankPlaque, 4), plateBottom);
    plaqueOnPost(cr, inside(pit::kRightPlankPlaque, 4), plateBottom);
}

// ---- The pools ----

void pool(cairo_t* cr, const Region& region, double brightness) {
    const Box b = inside(region, 6);
    glow(cr, b.cx(), b.cy(), b.w() * 0.75, b.h() * 1.6, kPoolGlow.withAlpha(0.3 * brightness));
    fillEllipse(cr, b.cx(), b.cy(), b.w() / 2 + 6, b.h() / 2 + 5, kStone.scaled(0.6));
    fillEllipse(cr, b.cx(), b.cy(), b.w() / 2, b.h() / 2, kPoolGlow.scaled(0.35 * brightness));
    fillEllipse(cr, b.cx(), b.cy() - 2, b.w() * 0.38, b.h() * 0.32,
                kPoolGlow.scaled(0.7 * brightness).withAlpha(0.7));
    fillEllipse(cr, b.cx() - b.w() * 0.12, b.cy() - 5, b.w() * 0.12, b.h() * 0.1,
                Colour{1, 1, 1, 0.35 * brightness});
}

void pools(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    pool(cr, pit::kLeftPool, 1);
    pool(cr, pit::kRightPool, 1);
    // Each plate ends above the remark shown on its side.
    Box left = inside(pit::kLeftPoolPlaque, 4);
    left.y1 = std::min(left.y1, places::kFadeOn.y - 3);
    plate(cr, left);
    Box right = inside(pit::kRightPoolPlaque, 4);
    right.y1 = std::min(right.y1, places::kFadeOnR.y - 3);
    plate(cr, right);
}

// ---- The revelation rooms ----

// The voice's words stand on the right, so what the rooms show stands on the left.
constexpr double kFocusX = 280;

// The light the voice brings: a broad glow from where it speaks.
void voiceLight(cairo_t* cr, Light light, double x, double y, const Colour& colour) {
    if (light != Light::Lit) return;
    glow(cr, x, y, 520, 380, colour.withAlpha(0.45));
    glow(cr, x, y, 160, 140, colour.withAlpha(0.6));
}

Figure williamAfar(double x, double y, double size, double tilt = 0) {
    return {.who = Who::William,
            .mood = Mood::Serious,
            .x = x,
            .y = y,
            .size = size,
            .tilt = tilt,
            .light = -1,
            .fullLength = true};
}

void hallwayRevelation(Canvas& canvas, Light light) {
    voiceLight(canvas.cr(), light, 512, 290, kWarmLight);
    drawFigure(canvas.cr(), williamAfar(kFocusX, 340, 24));
}

// Up the ladder, rung after rung into the dark.
void ladderRevelation(Canvas& canvas, Light light) {
    cairo_t* cr = canvas.cr();
    voiceLight(cr, light, kFocusX, 0, kWarmLight);
    const double x0 = kFocusX - 112;
    const double x1 = kFocusX + 112;
    strokeLine(cr, x0, kH, x0 + 92, 0, 12, kRedLadderPaint);
    strokeLine(cr, x1, kH, x1 - 92, 0, 12, kRedLadderPaint);
    for (double t = 0.05; t < 1; t += 0.09 * (1.1 - t)) {
        const double y = kH * (1 - t);
        strokeLine(cr, x0 + 92 * t, y, x1 - 92 * t, y, 9 * (1.2 - t), kRedLadderPaint.scaled(0.85));
    }
    drawFigure(cr, williamAfar(kFocusX, 170, 30));
}

void plankRevelation(Canvas& canvas, Light light) {
    cairo_t* cr = canvas.cr();
    chasm(cr, 250, 560, kH);
    voiceLight(cr, light, kFocusX, 120, kWarmLight);
    plank(cr, kFocusX, kH, 200, kFocusX + 60, 262, 50);
    drawFigure(cr, williamAfar(kFocusX + 40, 300, 24));
}

void underWater(Canvas& canvas, Light light) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillVertical(cr, 0, kH, kPoolGlow.scaled(light == Light::Lit ? 0.45 : 0.2), kInk);
    Rng rng(29);
    for (int ray = 0; ray < 6; ++ray) {
        const double x = rng.range(150, 870);
        polygonPath(cr, {{x - 20, 0}, {x + 20, 0}, {x + 90, kH}, {x - 50, kH}});
        setColour(cr, kPoolGlow.withAlpha(light == Light::Lit ? 0.12 : 0.04));
        cairo_fill(cr);
    }
    for (int bubble = 0; bubble < 30; ++bubble) {
        const double r = rng.range(2, 7);
        ellipsePath(cr, rng.range(kFocusX - 130, kFocusX + 130), rng.range(40, 320), r, r);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, kBone.withAlpha(0.4));
        cairo_stroke(cr);
    }
    voiceLight(cr, light, kFocusX, 60, kPoolGlow);
    drawFigure(cr, williamAfar(kFocusX, 330, 40, 25));
}

// ---- The deaths ----

// Blood as it spreads on stone: overlapping lobes about (cx, cy), the last ones the darkest.
void bloodPool(cairo_t* cr, Rng& rng, double cx, double cy, double r, const Colour& colour) {
    for (int lobe = 0; lobe < 9; ++lobe) {
        const double a = rng.range(0, 2 * M_PI);
        const double d = r * rng.range(0.1, 0.55);
        fillEllipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.6, r * rng.range(0.4, 0.7),
                    r * rng.range(0.25, 0.45), colour.scaled(rng.range(0.75, 1.0)));
    }
    fillEllipse(cr, cx, cy, r * 0.45, r * 0.28, colour.scaled(0.55));
}

// William where he fell, seen from above: sprawled full length on the cracked floor, one arm
// flung over his head, blood spreading from under it, splinters of what gave way about him.
// Hours later the blood has darkened and spread and the light has gone cold.
void whereHeFell(Canvas& canvas, bool hoursLater) {
    cairo_t* cr = canvas.cr();
    Rng rng(hoursLater ? 211 : 210);
    const double headX = 300, headY = 215, size = 64, tilt = -72;
    // Cracks running out from where he struck.
    Rng cracks(7);
    for (int crack = 0; crack < 7; ++crack) {
        double x = headX + 60, y = headY + 30;
        double a = cracks.range(0, 2 * M_PI);
        cairo_move_to(cr, x, y);
        for (int step = 0; step < 6; ++step) {
            a += cracks.range(-0.5, 0.5);
            x += std::cos(a) * cracks.range(14, 34);
            y += std::sin(a) * cracks.range(10, 24);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 2.2);
        setColour(cr, kInk.withAlpha(0.7));
        cairo_stroke(cr);
    }
    // Splinters of a rung or a plank, and the stones that came down with him.
    Rng debris(9);
    for (int piece = 0; piece < 9; ++piece) {
        const double x = debris.range(180, 860), y = debris.range(120, 440);
        const double a = debris.range(0, M_PI), l = debris.range(20, 60);
        strokeLine(cr, x, y, x + std::cos(a) * l, y + std::sin(a) * l, debris.range(4, 8),
                   kWood.scaled(debris.range(0.7, 1.2)));
    }
    const Colour blood = hoursLater ? Colour{0.24, 0.04, 0.03} : Colour{0.5, 0.03, 0.02};
    bloodPool(cr, rng, headX - 20, headY + 10, hoursLater ? 150 : 105, blood);
    // The arm thrown over his head, in his sleeve, the hand open.
    cairo_save(cr);
    cairo_translate(cr, headX, headY);
    cairo_rotate(cr, tilt * M_PI / 180);
    cairo_scale(cr, size, size);
    cairo_move_to(cr, -0.55, 0.9);
    cairo_curve_to(cr, -1.1, 0.4, -1.3, -0.4, -1.0, -1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.42);
    setColour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.34);
    setColour(cr, clothOf(Who::William).scaled(1.7));
    cairo_stroke(cr);
    fillEllipse(cr, -0.98, -1.62, 0.16, 0.22, skinOf(Who::William).scaled(0.75));
    cairo_restore(cr);
    drawFigure(cr, {.who = Who::William,
                    .mood = Mood::Pain,
                    .x = headX,
                    .y = headY,
                    .size = size,
                    .tilt = tilt,
                    .gazeY = -0.5,
                    .light = -1,
                    .fullLength = true});
    // Fresh blood still shines; spatter thrown wide by the fall.
    if (!hoursLater) {
        fillEllipse(cr, headX - 55, headY + 30, 26, 8, Colour{1, 0.7, 0.7, 0.25});
    }
    for (int drop = 0; drop < 24; ++drop) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(110, 210);
        fillEllipse(cr, headX - 20 + std::cos(a) * d, headY + 10 + std::sin(a) * d * 0.55,
                    rng.range(2, 6), rng.range(2, 5), blood);
    }
    // The light from far above: on him at once, colder and fainter hours later.
    glow(cr, 470, 280, 430, 260,
         hoursLater ? Colour{0.55, 0.62, 0.7, 0.18} : kWarmLight.withAlpha(0.22));
}

// ---- The arrow ----

void goUp(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double s = pit::kArrowSize;
    const auto arrowPath = [&] {
        polygonPath(cr, {{s * 0.5, s * 0.08},
                         {s * 0.9, s * 0.5},
                         {s * 0.64, s * 0.5},
                         {s * 0.64, s * 0.92},
                         {s * 0.36, s * 0.92},
                         {s * 0.36, s * 0.5},
                         {s * 0.1, s * 0.5}});
    };
    glow(cr, s / 2, s / 2, s * 0.5, s * 0.5, kWarmLight.withAlpha(0.35));
    arrowPath();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 7);
    setColour(cr, kInk.withAlpha(0.85));
    cairo_stroke_preserve(cr);
    fillVertical(cr, 0, s, kBone, kBone.scaled(0.75));
    arrowPath();
    cairo_set_line_width(cr, 2.5);
    setColour(cr, kAccent);
    cairo_stroke(cr);
}

// ---- The table ----

struct PitPicture {
    const char* path;
    Setting setting;
    Light light;
    std::string recipe;  // what changes the drawing beyond the setting and the light
    std::function<void(Canvas&)> things;
    // The dark and the lit room, or the door with and without its key, share a seed, so that
    // only what differs between them changes.
    std::string seedName;
    int height = 600;
    std::vector<Caption> captions = {};
};

// The voice in the revelation rooms: up to eleven lines of up to 39 characters, on the right.
constexpr Caption kVoiceCaption = captionAt(places::kFadeOnRight, 11, 39);

// The deaths' two lines, one on each picture: "Ahhh...", then "Several hours later...you feel
// a bit better."
constexpr Caption kDeathCaption = shortTalking(1, 45);

// The ladders' and the pools' remarks and their plaques' words, left and right: "It is a glowing
// pool of water.\nThere is a plaque on the left.", "The plaque says:\n \"Your father cheated on
// your mother.\"", "The plaque says:\n \"Your current wealth is based\n  on skill.\"".
std::vector<Caption> plaqueCaptions() {
    std::vector<Caption> all = linesAt(places::kFadeOn, {31, 42});
    for (const Caption& line : linesAt(places::kFadeOnR, {32, 38, 13})) all.push_back(line);
    return all;
}

// A revelation room, dark or lit: the voice speaks on the right, and the room and its seed are
// the same in both lights.
PitPicture revelation(const char* path, Setting setting, Light light, const char* room,
                      void (*paint)(Canvas&, Light)) {
    return {path,
            setting,
            light,
            room,
            [light, paint](Canvas& canvas) { paint(canvas, light); },
            room,
            600,
            {kVoiceCaption}};
}

std::vector<PitPicture> pitRows() {
    const std::string doorsRecipe =
        "doors " + describe(pit::kDoorA.door) + " " + describe(pit::kDoorA.plaque) + " " +
        describe(pit::kDoorA.keyhole) + " " + describe(pit::kDoorB.door) + " " +
        describe(pit::kDoorB.plaque) + " " + describe(pit::kDoorB.keyhole) + " key " +
        describe(pit::kKey);
    const std::string laddersRecipe =
        "ladders " + describe(pit::kRedLadder) + " " + describe(pit::kBlueLadder) + " " +
        describe(pit::kRedLadderPlaque) + " " + describe(pit::kBlueLadderPlaque);
    const std::string planksRecipe = "planks " + describe(pit::kLeftPlankPlaque) + " " +
                                     describe(pit::kRightPlankPlaque) + " arrows " +
                                     std::to_string(pit::kLeftPlankArrow.x) + " " +
                                     std::to_string(pit::kRightPlankArrow.x);
    const std::string poolsRecipe =
        "pools " + describe(pit::kLeftPool) + " " + describe(pit::kRightPool) + " " +
        describe(pit::kLeftPoolPlaque) + " " + describe(pit::kRightPoolPlaque);
    return {
        {"Pit/PitA.jpg", Setting::PitWalls, Light::Plain, "way " + describe(pit::kWayToTheDoors),
         pitFloorWay, "floor"},
        {"Pit/PitABOn.jpg", Setting::PitWalls, Light::Plain, doorsRecipe + " on the nail",
         [](Canvas& canvas) { doorsAndKey(canvas, true); }, "doors"},
        {"Pit/PitABOff.jpg", Setting::PitWalls, Light::Plain, doorsRecipe + " taken",
         [](Canvas& canvas) { doorsAndKey(canvas, false); }, "doors"},
        {"Pit/PitB.jpg", Setting::PitWalls, Light::Plain, laddersRecipe, ladders, "ladders", 600,
         plaqueCaptions()},
        {"Pit/PitD.jpg", Setting::PitWalls, Light::Plain, planksRecipe, planks, "planks",
         pit::kPlanksHeight, linesAt(places::kFadeOnTop, {17, 45, 30})},
        {"Pit/PitE.jpg", Setting::PitWalls, Light::Plain, poolsRecipe, pools, "pools", 600,
         plaqueCaptions()},
        revelation("Pit/PitACAOff.jpg", Setting::Hallway, Light::Dark, "hallway",
                   hallwayRevelation),
        revelation("Pit/PitACAOn.jpg", Setting::Hallway, Light::Lit, "hallway", hallwayRevelation),
        revelation("Pit/PitBB.jpg", Setting::PitWalls, Light::Dark, "up the ladder",
                   ladderRevelation),
        revelation("Pit/PitBBOn.jpg", Setting::PitWalls, Light::Lit, "up the ladder",
                   ladderRevelation),
        revelation("Pit/PitDBOff.jpg", Setting::PitWalls, Light::Dark, "on the plank",
                   plankRevelation),
        revelation("Pit/PitDBOn.jpg", Setting::PitWalls, Light::Lit, "on the plank",
                   plankRevelation),
        revelation("Pit/PitEOff.jpg", Setting::Black, Light::Dark, "under water", underWater),
        revelation("Pit/PitEOn.jpg", Setting::Black, Light::Lit, "under water", underWater),
        {"Pit/WilliamDeadA.jpg",
         Setting::PitFloor,
         Light::Dark,
         "where he fell, sprawled, arm flung",
         [](Canvas& canvas) { whereHeFell(canvas, false); },
         "where he fell",
         600,
         {kDeathCaption}},
        {"Pit/WilliamDeadB.jpg",
         Setting::PitFloor,
         Light::Plain,
         "hours later, sprawled, arm flung",
         [](Canvas& canvas) { whereHeFell(canvas, true); },
         "where he fell",
         600,
         {kDeathCaption}},
    };
}

}  // namespace

std::vector<Picture> pitPictures() {
    std::vector<Picture> pictures;
    for (PitPicture& row : pitRows()) {
        const std::string recipe = std::string(kPitVersion) + "; " + nameOf(row.setting) + "; " +
                                   nameOf(row.light) + "; " + row.recipe;
        const std::uint32_t seed = seedOf(row.seedName);
        pictures.push_back({row.path, recipe, 1024, row.height,
                            [row, seed](Canvas& canvas) {
                                paintPit(canvas, row.setting, seed, row.light, row.things);
                                if (row.height < kH) fadeToTheDark(canvas);
                            },
                            row.captions});
    }
    pictures.push_back({"Images/GoUp.png", std::string(kPitVersion) + "; arrow up", pit::kArrowSize,
                        pit::kArrowSize, goUp});
    return pictures;
}

}  // namespace assetgen
