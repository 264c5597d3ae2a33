// The trail's obstacles, drawn from the rooms' own regions (trail/obstacle_regions.hpp): the
// dunes ahead above their line with the pool and the path back below; the pool close up, the
// shovel reaching out and the piece fished out; the dunes William walks into and his walk; the
// shed with its door inside the door region, the door giving way and broken; the gate shut and
// open with the pedestal inside its region and the way back at the bottom.

#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/items.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/settings.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/pictures.hpp"
#include "trail/obstacle_regions.hpp"

namespace assetgen {

namespace {

using paint::Canvas;
using paint::Colour;
using paint::kH;
using paint::kW;
using paint::Rng;

constexpr Colour kSand{0.62, 0.57, 0.47};
constexpr Colour kWater{0.16, 0.21, 0.22};
constexpr Colour kBoard{0.3, 0.22, 0.15};
constexpr Colour kIron{0.1, 0.1, 0.11};

double middleX(const rooms::Region& region) {
    return (region.leftOnStage() + region.rightOnStage(kW)) / 2;
}

// Sand ridges from `top` down to `bottom`, lighter towards the horizon.
void dunes(cairo_t* cr, Rng& rng, double top, double bottom, int ridges) {
    for (int ridge = 0; ridge < ridges; ++ridge) {
        const double base = top + (bottom - top) * ridge / ridges;
        const double k = 0.8 + 0.05 * ridge;
        cairo_move_to(cr, 0, kH);
        cairo_line_to(cr, 0, base + rng.range(-8, 12));
        for (double x = 0; x <= kW; x += 128) {
            cairo_curve_to(cr, x + 40, base - rng.range(15, 45), x + 90, base + rng.range(-8, 20),
                           x + 128, base + rng.range(-8, 12));
        }
        cairo_line_to(cr, kW, kH);
        cairo_close_path(cr);
        paint::fillVertical(cr, base - 30, base + 90, kSand.scaled(k + 0.1),
                            kSand.scaled(k - 0.25));
    }
}

void duneSky(cairo_t* cr, double horizon) {
    cairo_rectangle(cr, 0, 0, kW, horizon + 40);
    paint::fillVertical(cr, 0, horizon + 40, {0.33, 0.34, 0.36}, {0.72, 0.7, 0.64});
    paint::glow(cr, 620, horizon, 420, 80, Colour{0.92, 0.86, 0.72, 0.35});
}

// Scrub and stones on the ground, leaving the path clear.
void scrub(cairo_t* cr, Rng& rng, double top, const rooms::Region& path) {
    for (int tuft = 0; tuft < 160; ++tuft) {
        const double x = rng.range(0, kW);
        const double y = rng.range(top, kH);
        if (path.contains(x, y)) continue;
        for (int blade = 0; blade < 5; ++blade) {
            paint::strokeLine(cr, x, y, x + rng.range(-9, 9), y - rng.range(6, 18), 1.5,
                              Colour{0.16, 0.17, 0.12, 0.8});
        }
    }
}

// A trodden path from the bottom edge up into the picture, inside `region`.
void pathInto(cairo_t* cr, const rooms::Region& region, double farY, const Colour& colour) {
    const double left = region.leftOnStage() + 10, right = region.rightOnStage(kW) - 10;
    const double mid = (left + right) / 2;
    cairo_move_to(cr, left, kH);
    cairo_curve_to(cr, left + 60, kH - 80, mid - 40, farY + 60, mid - 18, farY);
    cairo_line_to(cr, mid + 18, farY);
    cairo_curve_to(cr, mid + 40, farY + 60, right - 60, kH - 80, right, kH);
    cairo_close_path(cr);
    paint::fillVertical(cr, farY, kH, colour.scaled(1.15), colour.scaled(0.8));
}

void finishOutdoors(Canvas& canvas, std::uint32_t seed, double mist) {
    paint::addMist(canvas, {.density = mist, .top = 0.2, .bottom = 0.9}, seed);
    paint::finish(canvas, {}, seed);
}

// ---- the dunes and the pool ----

void paintDunesAhead(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    Rng rng(41);
    const double horizon = trail::kDunesAhead.bottom - 120;
    duneSky(cr, horizon);
    dunes(cr, rng, horizon, trail::kDunesAhead.bottom, 4);
    // Below the dunes: hard ground, the pool, and the way back to the trail.
    cairo_rectangle(cr, 0, trail::kDunesAhead.bottom, kW, kH);
    paint::fillVertical(cr, trail::kDunesAhead.bottom, kH, {0.36, 0.34, 0.28}, {0.14, 0.13, 0.11});
    paint::ellipsePath(cr, trail::kPoolPieceX, trail::kPoolPieceY + 8, 170, 44);
    paint::fillVertical(cr, trail::kPoolPieceY - 40, trail::kPoolPieceY + 50, kWater.scaled(1.6),
                        kWater.scaled(0.7));
    paint::ellipsePath(cr, trail::kPoolPieceX, trail::kPoolPieceY + 8, 170, 44);
    cairo_set_line_width(cr, 4);
    paint::setColour(cr, Colour{0.1, 0.09, 0.07, 0.8});
    cairo_stroke(cr);
    pathInto(cr, trail::kPathBack, trail::kPathBack.top + 10, {0.42, 0.39, 0.32});
    scrub(cr, rng, trail::kDunesAhead.bottom + 20, trail::kPathBack);
    // A line of dead trees where the trail gives out, either side of the way back.
    for (const double x : {60.0, 120.0, 870.0, 960.0}) {
        paint::strokeLine(cr, x, 420, x + rng.range(-6, 6), 250, 8, Colour{0.08, 0.08, 0.07});
        paint::strokeLine(cr, x, 320, x + 40, 290, 3, Colour{0.08, 0.08, 0.07});
    }
    finishOutdoors(canvas, 41, 0.1);
}

// Piece 9 lying on the water, seen from the bank: a flattened piece with a rim of wet.
void paintFloatingPiece(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    paint::fillEllipse(cr, w / 2, h * 0.6, w * 0.48, h * 0.3, Colour{0.75, 0.8, 0.8, 0.35});
    cairo_save(cr);
    cairo_translate(cr, 0, h * 0.1);
    cairo_scale(cr, 1, 0.6);
    paint::drawItem(cr, paint::Item::MapPiece, w * 0.1, 0, w * 0.8);
    cairo_restore(cr);
}

enum class PoolStage { Waiting, Reaching, FishedOut };

void shovelArm(cairo_t* cr, double tipX, double tipY) {
    // The handle comes in from the bank at the bottom right; the blade at its end.
    paint::strokeLine(cr, 860, kH + 20, tipX + 40, tipY + 40, 18, Colour{0.3, 0.2, 0.12});
    paint::strokeLine(cr, 860, kH + 20, tipX + 40, tipY + 40, 6, Colour{0.45, 0.32, 0.2});
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, -0.85);
    paint::roundedRect(cr, -36, -48, 72, 96, 20);
    paint::fillVertical(cr, -48, 48, {0.55, 0.56, 0.58}, {0.28, 0.28, 0.3});
    cairo_restore(cr);
}

void paintPool(Canvas& canvas, PoolStage stage) {
    cairo_t* cr = canvas.cr();
    Rng rng(43);
    const double bank = trail::kPoolBack.top;
    cairo_rectangle(cr, 0, 0, kW, bank + 20);
    paint::fillVertical(cr, 0, bank + 20, kWater.scaled(0.6), kWater.scaled(1.5));
    for (int ripple = 0; ripple < 40; ++ripple) {
        const double y = rng.range(20, bank - 10);
        const double x = rng.range(0, kW);
        paint::strokeLine(cr, x, y, x + rng.range(40, 140), y, 2, Colour{0.7, 0.75, 0.75, 0.12});
    }
    // The bank: mud and reeds, with footprints at the water's edge.
    cairo_move_to(cr, 0, bank);
    for (double x = 0; x <= kW; x += 64) cairo_line_to(cr, x, bank + rng.range(-6, 10));
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    paint::fillVertical(cr, bank, kH, {0.33, 0.3, 0.24}, {0.12, 0.11, 0.09});
    for (int reed = 0; reed < 70; ++reed) {
        const double x = rng.range(0, kW);
        paint::strokeLine(cr, x, bank + rng.range(0, 30), x + rng.range(-15, 15),
                          bank - rng.range(40, 120), 2.5, Colour{0.14, 0.15, 0.1, 0.9});
    }
    const double pieceX = 470, pieceY = 200;
    if (stage != PoolStage::FishedOut) {
        paint::fillEllipse(cr, pieceX, pieceY + 10, 90, 26, Colour{0.75, 0.8, 0.8, 0.25});
        cairo_save(cr);
        cairo_translate(cr, pieceX - 80, pieceY - 45);
        cairo_scale(cr, 1, 0.6);
        paint::drawItem(cr, paint::Item::MapPiece, 0, 0, 160);
        cairo_restore(cr);
    }
    if (stage == PoolStage::Reaching) shovelArm(cr, pieceX + 40, pieceY + 40);
    if (stage == PoolStage::FishedOut) {
        // Lifted out, dripping, on the blade held up near the bank.
        for (int ring = 1; ring <= 3; ++ring) {
            paint::ellipsePath(cr, pieceX, pieceY + 10, 40.0 * ring, 12.0 * ring);
            cairo_set_line_width(cr, 2);
            paint::setColour(cr, Colour{0.7, 0.75, 0.75, 0.35 / ring});
            cairo_stroke(cr);
        }
        shovelArm(cr, 640, 300);
        paint::drawItem(cr, paint::Item::MapPiece, 585, 235, 120);
    }
    paint::finish(canvas, {}, 43);
}

// ---- the walk into the dunes ----

void paintCrossing(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    Rng rng(47);
    const double horizon = 150;
    duneSky(cr, horizon);
    dunes(cr, rng, horizon, 560, 6);
    // His footprints lead up the trough he walks.
    for (int step = 0; step < 14; ++step) {
        const double t = step / 13.0;
        const double y = kH - 10 - t * (kH - 10 - trail::kWalkerEndY);
        paint::fillEllipse(cr, trail::kWalkerX + (step % 2 ? 7 : -7) * (1 - 0.6 * t), y,
                           6 * (1 - 0.6 * t), 3 * (1 - 0.6 * t), Colour{0.22, 0.2, 0.16, 0.6});
    }
    finishOutdoors(canvas, 47, 0.08);
}

// William from behind, walking away: frame `frame` of the cycle. Dark suit, dark hair.
void paintWalker(Canvas& canvas, int frame) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double phase = 2 * M_PI * frame / trail::kWalkingFrames;
    const double swing = std::sin(phase);
    const double bob = std::abs(std::cos(phase)) * 1.2;
    const Colour suit{0.11, 0.11, 0.13};
    const double hipY = h * 0.6 - bob;
    // Legs, the far one darker.
    paint::strokeLine(cr, w / 2 - 3, hipY, w / 2 - 3 + 5 * swing, h - 2, 5, suit.scaled(0.7));
    paint::strokeLine(cr, w / 2 + 3, hipY, w / 2 + 3 - 5 * swing, h - 2, 5, suit);
    // Body and arms.
    paint::roundedRect(cr, w / 2 - 8, h * 0.24 - bob, 16, hipY - h * 0.24 + 3, 4);
    paint::setColour(cr, suit);
    cairo_fill(cr);
    paint::strokeLine(cr, w / 2 - 8, h * 0.28 - bob, w / 2 - 10 - 3 * swing, h * 0.55 - bob, 3.5,
                      suit.scaled(0.85));
    paint::strokeLine(cr, w / 2 + 8, h * 0.28 - bob, w / 2 + 10 + 3 * swing, h * 0.55 - bob, 3.5,
                      suit.scaled(0.85));
    // The back of his head.
    paint::fillEllipse(cr, w / 2, h * 0.14 - bob, 5.5, 6.5, {0.17, 0.12, 0.09});
}

// ---- the shed ----

enum class Door { Shut, Cracked, Split, Falling, Broken };

void planks(cairo_t* cr, const rooms::Region& door) {
    for (double x = door.left + 9; x < door.right - 9; x += 24) {
        paint::strokeLine(cr, x, door.top + 8, x, door.bottom - 8, 1.5, Colour{0, 0, 0, 0.5});
    }
}

void paintShed(Canvas& canvas, Door stage) {
    cairo_t* cr = canvas.cr();
    paint::paintBehind(canvas, paint::Setting::Trail, 53);
    Rng rng(53);
    const rooms::Region& door = trail::kShedDoor;
    // The ground before the shed, and the path back running off to the bottom left.
    cairo_rectangle(cr, 0, trail::kPathBack.top, kW, kH);
    paint::fillVertical(cr, trail::kPathBack.top, kH, {0.18, 0.19, 0.16}, {0.07, 0.07, 0.06});
    const double pathLeft = trail::kPathBack.left + 12, pathRight = trail::kPathBack.right - 12;
    cairo_move_to(cr, pathLeft, kH);
    cairo_curve_to(cr, pathLeft + 80, 500, door.left + 20, 440, door.left + 40, door.bottom);
    cairo_line_to(cr, pathRight - 10, door.bottom);
    cairo_curve_to(cr, pathRight, 470, pathRight - 20, 540, pathRight - 60, kH);
    cairo_close_path(cr);
    paint::fillVertical(cr, door.bottom, kH, {0.36, 0.34, 0.3}, {0.24, 0.22, 0.19});
    scrub(cr, rng, trail::kPathBack.top + 10, trail::kPathBack);
    // The shed: weathered boards, a tin roof, the door in the middle of its front.
    const double left = door.left - 150, right = door.right + 150, top = door.top - 40;
    paint::polygonPath(cr, {{left - 30, top}, {(left + right) / 2, top - 110}, {right + 30, top}});
    paint::setColour(cr, {0.2, 0.2, 0.21});
    cairo_fill(cr);
    cairo_rectangle(cr, left, top, right - left, door.bottom + 6 - top);
    paint::fillVertical(cr, top, door.bottom, kBoard.scaled(1.1), kBoard.scaled(0.6));
    for (double x = left; x < right; x += 28) {
        paint::strokeLine(cr, x, top, x + rng.range(-2, 2), door.bottom + 6, 2,
                          Colour{0, 0, 0, 0.45});
    }
    const double doorL = door.left + 6, doorT = door.top + 6, doorR = door.right - 6,
                 doorB = door.bottom - 4;
    // The doorway's dark inside, which the door covers until it gives way.
    cairo_rectangle(cr, doorL, doorT, doorR - doorL, doorB - doorT);
    paint::setColour(cr, {0.02, 0.02, 0.02});
    cairo_fill(cr);
    const rooms::Region frame{.left = doorL, .top = doorT, .right = doorR, .bottom = doorB};
    if (stage != Door::Broken) {
        cairo_rectangle(cr, doorL, doorT, doorR - doorL, doorB - doorT);
        paint::fillHorizontal(cr, doorL, doorR, {0.42, 0.3, 0.19}, {0.3, 0.21, 0.13});
        planks(cr, frame);
        // The cross brace and the padlock that keep it shut.
        paint::strokeLine(cr, doorL + 8, doorB - 10, doorR - 8, doorT + 10, 12, {0.22, 0.15, 0.09});
        cairo_rectangle(cr, doorR - 34, (doorT + doorB) / 2 - 10, 18, 22);
        paint::setColour(cr, {0.45, 0.44, 0.42});
        cairo_fill(cr);
    }
    const int cracks = static_cast<int>(stage);
    for (int crack = 0; crack < cracks * 6 && stage != Door::Broken; ++crack) {
        double x = rng.range(doorL + 10, doorR - 10);
        double y = rng.range(doorT + 20, doorB - 20);
        cairo_move_to(cr, x, y);
        for (int bend = 0; bend < 5; ++bend) {
            x += rng.range(-14, 14);
            y += rng.range(-28, 28);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 1.5 + cracks * 0.8);
        paint::setColour(cr, {0.02, 0.02, 0.02});
        cairo_stroke(cr);
    }
    if (stage == Door::Falling || stage == Door::Broken) {
        // Boards torn out: the dark shows through; splinters on the ground.
        for (int board = 0; board < (stage == Door::Broken ? 9 : 3); ++board) {
            const double x = doorL + 20 + board * 20;
            const double y = doorB + 8 + rng.range(0, 20);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.range(-0.6, 0.6));
            cairo_rectangle(cr, -40, -5, 80, 10);
            paint::setColour(cr, {0.36, 0.25, 0.15});
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    if (stage == Door::Broken) {
        // What is left of the door hangs from its top hinge at the side.
        paint::polygonPath(
            cr,
            {{doorL, doorT}, {doorL + 40, doorT}, {doorL + 22, doorB - 60}, {doorL, doorB - 30}});
        paint::setColour(cr, {0.34, 0.24, 0.15});
        cairo_fill(cr);
    }
    // A glint of the shovel's blade in the dark, so the way in is clear.
    if (stage == Door::Broken) {
        paint::glow(cr, (doorL + doorR) / 2, (doorT + doorB) / 2, 70, 90,
                    Colour{0.4, 0.4, 0.38, 0.25});
    }
    finishOutdoors(canvas, 53, 0.18);
}

void paintBigShovel(Canvas& canvas) {
    paint::drawItem(canvas.cr(), paint::Item::Shovel, 0, 0, canvas.width());
}

// ---- the gate ----

void pedestal(cairo_t* cr) {
    const rooms::Region& p = trail::kPedestal;
    const double left = p.left + 12, right = p.right - 12, top = p.top + 14, bottom = p.bottom - 2;
    paint::polygonPath(
        cr, {{left, bottom}, {left + 12, top + 18}, {right - 12, top + 18}, {right, bottom}});
    paint::fillVertical(cr, top, bottom, {0.5, 0.5, 0.47}, {0.25, 0.25, 0.24});
    paint::ellipsePath(cr, middleX(p), top + 18, (right - left) / 2 - 4, 12);
    paint::setColour(cr, {0.55, 0.55, 0.52});
    cairo_fill(cr);
    // The dial on top, its bronze ring and red button catching the eye.
    paint::ellipsePath(cr, middleX(p), top + 16, 30, 8);
    paint::setColour(cr, {0.55, 0.42, 0.22});
    cairo_fill(cr);
    paint::fillEllipse(cr, middleX(p), top + 16, 8, 3, paint::kAccent);
}

void gateLeaf(cairo_t* cr, double hingeX, double width, double top, double bottom) {
    // A leaf of iron bars; a negative width swings it towards the left.
    const double step = width / 6;
    for (int bar = 0; bar <= 6; ++bar) {
        paint::strokeLine(cr, hingeX + bar * step, top, hingeX + bar * step, bottom, 6, kIron);
        paint::polygonPath(cr, {{hingeX + bar * step - 6, top},
                                {hingeX + bar * step, top - 16},
                                {hingeX + bar * step + 6, top}});
        paint::setColour(cr, kIron);
        cairo_fill(cr);
    }
    for (const double y : {top + 20, (top + bottom) / 2, bottom - 20}) {
        paint::strokeLine(cr, hingeX, y, hingeX + width, y, 7, kIron);
    }
}

void paintGate(Canvas& canvas, bool open) {
    cairo_t* cr = canvas.cr();
    paint::paintBehind(canvas, paint::Setting::Trail, 59);
    const rooms::Region& way = trail::kOpenGateWay;
    const double top = way.top + 20, bottom = way.bottom - 2;
    // Two stone posts either side of the way, and a wall running off into the woods.
    for (const double x : {way.left - 30, way.right + 4}) {
        cairo_rectangle(cr, x, way.top - 10, 26, bottom - way.top + 20);
        paint::fillHorizontal(cr, x, x + 26, {0.45, 0.45, 0.42}, {0.2, 0.2, 0.19});
    }
    for (const double side : {-1.0, 1.0}) {
        const double from = side < 0 ? 0 : way.right + 30, to = side < 0 ? way.left - 30 : kW;
        cairo_rectangle(cr, from, bottom - 110, to - from, 110);
        paint::fillVertical(cr, bottom - 110, bottom, {0.3, 0.3, 0.28}, {0.14, 0.14, 0.13});
    }
    const double half = (way.right - way.left) / 2;
    if (open) {
        // The leaves swung back against the posts: the path runs on through.
        gateLeaf(cr, way.left, half * 0.3, top, bottom);
        gateLeaf(cr, way.right, -half * 0.3, top, bottom);
    } else {
        gateLeaf(cr, way.left, half - 2, top, bottom);
        gateLeaf(cr, way.right, -(half - 2), top, bottom);
        // The chain and lock where the leaves meet.
        cairo_rectangle(cr, middleX(way) - 12, (top + bottom) / 2 - 14, 24, 28);
        paint::setColour(cr, {0.5, 0.48, 0.44});
        cairo_fill(cr);
    }
    pedestal(cr);
    finishOutdoors(canvas, 59, 0.2);
}

}  // namespace

std::vector<Picture> trailObstaclePictures() {
    std::vector<Picture> all = {
        {trail::kDunesPicture, "dunes ahead 2", 1024, 600, paintDunesAhead},
        {trail::kPoolPiece, "floating piece 1", 84, 52, paintFloatingPiece},
        {trail::kPoolPicture, "pool 1", 1024, 600,
         [](Canvas& c) { paintPool(c, PoolStage::Waiting); }},
        {trail::kPoolShovelPicture, "pool reaching 1", 1024, 600,
         [](Canvas& c) { paintPool(c, PoolStage::Reaching); }},
        {trail::kPoolMapPicture, "pool fished out 1", 1024, 600,
         [](Canvas& c) { paintPool(c, PoolStage::FishedOut); }},
        {trail::kCrossingPicture, "crossing 2", 1024, 600, paintCrossing},
        {trail::kShedPicture, "shed shut 2", 1024, 600,
         [](Canvas& c) { paintShed(c, Door::Shut); }},
        {trail::kShedBreakPictures[0], "shed cracked 2", 1024, 600,
         [](Canvas& c) { paintShed(c, Door::Cracked); }},
        {trail::kShedBreakPictures[1], "shed split 2", 1024, 600,
         [](Canvas& c) { paintShed(c, Door::Split); }},
        {trail::kShedBreakPictures[2], "shed falling 2", 1024, 600,
         [](Canvas& c) { paintShed(c, Door::Falling); }},
        {trail::kShedBrokenPicture, "shed broken 2", 1024, 600,
         [](Canvas& c) { paintShed(c, Door::Broken); }},
        {trail::kBigShovel, "big shovel 1", 160, 160, paintBigShovel},
        {trail::kGatePicture, "gate shut 1", 1024, 600, [](Canvas& c) { paintGate(c, false); }},
        {trail::kOpenGatePicture, "gate open 1", 1024, 600, [](Canvas& c) { paintGate(c, true); }},
    };
    for (int frame = 0; frame < trail::kWalkingFrames; ++frame) {
        all.push_back({trail::walkingFrame(frame), "walking 1; frame " + std::to_string(frame),
                       static_cast<int>(trail::kWalkerWidth),
                       static_cast<int>(trail::kWalkerHeight),
                       [frame](Canvas& c) { paintWalker(c, frame); }});
    }
    return all;
}

}  // namespace assetgen
