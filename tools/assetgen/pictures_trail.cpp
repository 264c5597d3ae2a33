// The trail's pictures: the trail head with Nessa, the close-up of William's hand, the rooms of the
// ring, the butterflies' wing beats and the map pieces where they lie. Every way out of a room is
// drawn inside the region that leads there, from the numbers the rooms test (trail/regions.hpp).

#include <cmath>
#include <sstream>

#include "tools/assetgen/paint/butterfly.hpp"
#include "tools/assetgen/paint/items.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/scene.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/pictures.hpp"
#include "trail/frames.hpp"
#include "trail/regions.hpp"

namespace assetgen {

namespace {

using paint::kH;
using paint::kW;

using paint::Colour;
using paint::Point;
using rooms::Region;

// Bumped whenever a painter of this file changes what its pictures come out as.
constexpr const char* kTrailArt = "trail art 1";

constexpr Colour kPathLight{0.42, 0.4, 0.35};
constexpr Colour kPathDark{0.25, 0.23, 0.2};
constexpr Colour kLeaf{0.13, 0.16, 0.1};

// A path through the woods, from its near end at the foot of the picture to its far end, where
// the trees open on to the way on.
struct Way {
    Point near;
    double nearWidth;
    Point far;
    double farWidth;
    double bend = 0;  // how far its middle swings sideways
};

// The far end of a way, a little inside the region it leads to.
Point farEnd(const Region& region, double across = 0.5, double up = 22) {
    const double left = region.leftOnStage();
    const double right = region.rightOnStage(kW);
    return {left + (right - left) * across, region.bottomOnStage(kH) - up};
}

void drawWay(cairo_t* cr, const Way& way, std::uint32_t seed) {
    const double midX = (way.near.x + way.far.x) / 2 + way.bend;
    const double midY = (way.near.y + way.far.y) / 2;
    const auto edges = [&] {
        cairo_move_to(cr, way.near.x - way.nearWidth / 2, way.near.y);
        cairo_curve_to(cr, midX - way.nearWidth / 4, midY, way.far.x - way.farWidth, way.far.y + 20,
                       way.far.x - way.farWidth / 2, way.far.y);
        cairo_line_to(cr, way.far.x + way.farWidth / 2, way.far.y);
        cairo_curve_to(cr, way.far.x + way.farWidth, way.far.y + 20, midX + way.nearWidth / 4, midY,
                       way.near.x + way.nearWidth / 2, way.near.y);
        cairo_close_path(cr);
    };
    // The light between the trees where the way goes on.
    paint::glow(cr, way.far.x, way.far.y - 25, way.farWidth * 2.2, 55, paint::kFog.withAlpha(0.55));
    edges();
    paint::fillVertical(cr, way.far.y, way.near.y, kPathLight, kPathDark);
    cairo_save(cr);
    edges();
    cairo_clip(cr);
    paint::Rng rng(seed);
    paint::dabs(cr, rng, 0, way.far.y, kW, kH, 500, 3, Colour{0.15, 0.14, 0.12, 0.5},
                Colour{0.5, 0.48, 0.42, 0.4});
    cairo_restore(cr);
}

// --- What stands at the end of some ways ---------------------------------------------------

void nothing(cairo_t*) {}

// Beyond the trees on the right, the pale sand of the dunes.
void dunesBeyond(cairo_t* cr) {
    const Region& dunes = trail::kPathBDunes;
    const double left = dunes.leftOnStage() + 40;
    paint::glow(cr, 900, 330, 240, 110, Colour{0.85, 0.8, 0.68, 0.45});
    cairo_move_to(cr, left, dunes.bottomOnStage(kH) - 15);
    cairo_curve_to(cr, 780, 330, 880, 350, kW, 320);
    cairo_line_to(cr, kW, dunes.bottomOnStage(kH) - 15);
    cairo_close_path(cr);
    paint::fillVertical(cr, 320, 390, {0.7, 0.65, 0.55}, {0.5, 0.46, 0.38});
}

// Ian's cabin at the end of the side path, one window lit.
void cabinAhead(cairo_t* cr) {
    const Region& camp = trail::kPathCBCamp;
    const double l = camp.left + 12, r = camp.right - 12, b = camp.bottom - 14;
    const double mid = (l + r) / 2;
    paint::glow(cr, mid, b - 45, 110, 80, Colour{0.9, 0.7, 0.45, 0.3});
    paint::polygonPath(cr, {{l, b}, {l, b - 58}, {mid, camp.top + 10}, {r, b - 58}, {r, b}});
    paint::setColour(cr, {0.08, 0.07, 0.07});
    cairo_fill(cr);
    cairo_rectangle(cr, mid - 12, b - 48, 24, 20);
    paint::setColour(cr, {0.95, 0.8, 0.55});
    cairo_fill(cr);
    cairo_rectangle(cr, mid + 16, b - 30, 14, 30);
    paint::setColour(cr, {0.03, 0.03, 0.03});
    cairo_fill(cr);
}

// The locked gate ahead, and the pedestal before it.
void gateAhead(cairo_t* cr) {
    const Region& ahead = trail::kPathEAhead;
    const double foot = ahead.bottom - 18;
    const double mid = 316;
    for (const double side : {-1.0, 1.0}) {
        cairo_rectangle(cr, mid + side * 75 - 14, foot - 150, 28, 150);
        paint::fillHorizontal(cr, mid + side * 75 - 14, mid + side * 75 + 14, {0.3, 0.3, 0.29},
                              {0.14, 0.14, 0.14});
        paint::fillEllipse(cr, mid + side * 75, foot - 154, 18, 8, {0.34, 0.34, 0.33});
    }
    for (int bar = 0; bar < 9; ++bar) {
        const double x = mid - 58 + bar * 14.5;
        paint::strokeLine(cr, x, foot - 4, x, foot - 125 - 8 * std::sin(bar * M_PI / 8), 3,
                          {0.06, 0.06, 0.07});
    }
    paint::strokeLine(cr, mid - 61, foot - 70, mid + 61, foot - 70, 4, {0.06, 0.06, 0.07});
    cairo_rectangle(cr, mid - 14, foot - 30, 28, 32);
    paint::fillVertical(cr, foot - 30, foot, {0.36, 0.34, 0.31}, {0.18, 0.17, 0.16});
    paint::fillEllipse(cr, mid, foot - 32, 20, 6, {0.42, 0.4, 0.37});
}

// The shed up the rise, its door shut.
void shedAbove(cairo_t* cr) {
    const Region& shed = trail::kPathEAShed;
    const double foot = shed.bottom - 10;
    const double l = 600, r = 840;
    cairo_move_to(cr, shed.left + 60, foot + 25);
    cairo_curve_to(cr, 500, foot - 15, 900, foot - 25, kW, foot);
    cairo_line_to(cr, kW, foot + 40);
    cairo_close_path(cr);
    paint::setColour(cr, {0.12, 0.13, 0.11});
    cairo_fill(cr);
    cairo_rectangle(cr, l, foot - 120, r - l, 120);
    paint::fillHorizontal(cr, l, r, {0.3, 0.25, 0.2}, {0.14, 0.12, 0.1});
    for (double x = l + 20; x < r; x += 20) {
        paint::strokeLine(cr, x, foot - 118, x, foot, 2, Colour{0.05, 0.04, 0.03, 0.6});
    }
    paint::polygonPath(cr, {{l - 18, foot - 118}, {(l + r) / 2, foot - 175}, {r + 18, foot - 118}});
    paint::setColour(cr, {0.09, 0.08, 0.07});
    cairo_fill(cr);
    // The door shut, braced and padlocked, as it is close to.
    const double doorL = 690, doorR = 740, doorT = foot - 85;
    cairo_rectangle(cr, doorL, doorT, doorR - doorL, foot - doorT);
    paint::fillHorizontal(cr, doorL, doorR, {0.3, 0.22, 0.14}, {0.2, 0.14, 0.09});
    for (double x = doorL + 12; x < doorR; x += 12) {
        paint::strokeLine(cr, x, doorT + 2, x, foot - 2, 1, Colour{0, 0, 0, 0.5});
    }
    paint::strokeLine(cr, doorL + 3, foot - 5, doorR - 3, doorT + 5, 5, {0.16, 0.11, 0.07});
    cairo_rectangle(cr, doorR - 14, doorT + 38, 7, 9);
    paint::setColour(cr, {0.45, 0.44, 0.42});
    cairo_fill(cr);
}

// Ian's table, the first piece lying on it.
void tableOnTheRight(cairo_t* cr) {
    const trail::PieceLie& piece = trail::kPiece1;
    const double mid = piece.centreX(), top = piece.centreY() - 8;
    for (const double side : {-1.0, 1.0}) {
        cairo_rectangle(cr, mid + side * 85 - 6, top + 30, 12, 95);
        paint::setColour(cr, {0.1, 0.08, 0.06});
        cairo_fill(cr);
    }
    paint::polygonPath(
        cr,
        {{mid - 120, top + 34}, {mid - 90, top - 10}, {mid + 90, top - 10}, {mid + 120, top + 34}});
    paint::fillVertical(cr, top - 10, top + 34, {0.36, 0.28, 0.2}, {0.26, 0.19, 0.13});
    cairo_rectangle(cr, mid - 120, top + 34, 240, 12);
    paint::setColour(cr, {0.16, 0.12, 0.08});
    cairo_fill(cr);
}

// A tuft of grass where a flower grows.
void tuft(cairo_t* cr, double x, double y, double size) {
    for (int blade = -4; blade <= 4; ++blade) {
        paint::strokeLine(cr, x + blade * size * 0.08, y, x + blade * size * 0.25,
                          y - size * (0.6 + 0.4 * std::cos(blade * 0.4)), size * 0.05, kLeaf);
    }
}

void flowerOnTheRight(cairo_t* cr) {
    const Region shown = trail::kPiece6.shown();
    tuft(cr, trail::kPiece6.centreX(), shown.bottom - 4, 70);
}

void flowerOnTheLeft(cairo_t* cr) {
    const Region shown = trail::kPiece2.shown();
    tuft(cr, trail::kPiece2.centreX(), shown.bottom - 2, 40);
}

// The small flower in the grass of PathCA, which is a map piece too.
void flowerInTheGrass(cairo_t* cr) {
    const Region shown = trail::kPiece3.shown();
    tuft(cr, trail::kPiece3.centreX(), shown.bottom - 1, 26);
}

// --- The rooms ---------------------------------------------------------------------------

struct RoomArt {
    const char* path;
    std::vector<Way> ways;
    void (*props)(cairo_t*) = nothing;  // drawn over the ways
    const char* propsName = "";
    paint::Setting setting = paint::Setting::Woods;
    std::vector<paint::Figure> people = {};
};

// The way back: the near end of the path, inside the region that leads back.
Point nearEnd(const Region& back) {
    return {(back.leftOnStage() + back.rightOnStage(kW)) / 2, kH};
}

std::vector<RoomArt> rooms() {
    using namespace trail;
    const Point foot{512, kH};
    const paint::Figure ian{.who = paint::Who::Ian,
                            .x = (kPathCCIan.left + kPathCCIan.right) / 2,
                            .y = kPathCCIan.top + 50,
                            .size = 46,
                            .turn = 0.2,
                            .gazeX = 0.3,
                            .light = 1,
                            .fullLength = true};
    return {
        {"TrailImages/PathA.jpg", {{{430, kH}, 380, farEnd(kHubPath), 50, -40}}},
        {"TrailImages/PathB.jpg",
         {{nearEnd(kPathBBack), 330, farEnd(kPathBAhead, 0.45), 46, 30},
          {{495, 490}, 90, farEnd(kPathBDunes, 0.45, 30), 40, 40}},
         dunesBeyond,
         "the dunes beyond"},
        {"TrailImages/PathC.jpg",
         {{nearEnd(kPathCBack), 330, farEnd(kPathCSide, 0.5), 40, -60},
          {nearEnd(kPathCBack), 250, farEnd(kPathCAhead, 0.5), 44, 40}}},
        {"TrailImages/PathCA.jpg",
         {{foot, 400, farEnd(kPathCAAhead, 0.55, 30), 50, -60}},
         flowerInTheGrass,
         "a flower in the grass"},
        {"TrailImages/PathCB.jpg",
         {{nearEnd(kPathCBBack),
           330,
           {(kPathCBCamp.left + kPathCBCamp.right) / 2 + 10, kPathCBCamp.bottom - 12},
           30,
           -30}},
         cabinAhead,
         "Ian's cabin"},
        {"TrailImages/PathCC.jpg", {}, tableOnTheRight, "Ian's table", paint::Setting::Camp, {ian}},
        {"TrailImages/PathD.jpg",
         {{{400, kH}, 420, farEnd(kPathDAhead, 0.5), 48, 50}},
         flowerOnTheRight,
         "grass by the flower"},
        {"TrailImages/PathE.jpg",
         {{foot, 380, farEnd(kPathEAhead, 0.5, 18), 60, -40},
          {{600, 520}, 120, farEnd(kPathESide, 0.5, 24), 50, 40}},
         gateAhead,
         "the gate"},
        {"TrailImages/PathEA.jpg",
         {{nearEnd(kPathEABack), 330, {715, kPathEAShed.bottom - 12}, 40, 60}},
         [](cairo_t* cr) {
             shedAbove(cr);
             flowerOnTheLeft(cr);
         },
         "the shed up the rise, shut, grass by the flower"},
        {"TrailImages/PathG.jpg", {{foot, 420, farEnd(kPathGAhead, 0.5, 22), 55, -50}}},
        {"TrailImages/PathH.jpg", {{{460, kH}, 420, farEnd(kPathHAhead, 0.5), 48, -50}}},
    };
}

std::string recipeOf(const RoomArt& room) {
    std::ostringstream out;
    out << kTrailArt << "; ways";
    for (const Way& way : room.ways) {
        out << " " << way.near.x << "," << way.near.y << " " << way.nearWidth << " to " << way.far.x
            << "," << way.far.y << " " << way.farWidth << " bend " << way.bend;
    }
    out << "; " << room.propsName;
    return out.str();
}

paint::Scene sceneOf(const RoomArt& room, std::uint32_t seed) {
    const std::vector<Way> ways = room.ways;
    const auto props = room.props;
    return {.setting = room.setting,
            .people = room.people,
            .focus = 1,
            .mist = 0.22,
            .behind =
                [ways, props, seed](cairo_t* cr) {
                    for (const Way& way : ways) drawWay(cr, way, seed + 7);
                    props(cr);
                },
            .sceneryRecipe = recipeOf(room)};
}

// --- William's hand ----------------------------------------------------------------------

// A finger (or the thumb) from its base at (x, y), leaning `lean` radians from straight up:
// a tapering round-tipped shape, the creases of its joints and the pad of its tip.
void finger(cairo_t* cr, double x, double y, double lean, double length, double width,
            const Colour& skin, const Colour& shade) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean);
    const double base = width / 2, tip = width * 0.4;
    const auto outline = [&] {
        cairo_move_to(cr, -base, 0);
        cairo_curve_to(cr, -base, -length * 0.5, -tip, -length * 0.8, -tip, -length + tip);
        cairo_arc(cr, 0, -length + tip, tip, M_PI, 2 * M_PI);
        cairo_curve_to(cr, tip, -length * 0.8, base, -length * 0.5, base, 0);
        cairo_close_path(cr);
    };
    outline();
    cairo_set_line_width(cr, 5);
    paint::setColour(cr, shade.scaled(0.7));
    cairo_stroke_preserve(cr);
    paint::fillHorizontal(cr, -base, base, skin.mix({1, 1, 1}, 0.08), skin.scaled(0.82));
    // The joints' creases, and the tip's pad a shade lighter.
    for (const double at : {0.3, 0.62}) {
        const double half = base - (base - tip) * at - 4;
        cairo_move_to(cr, -half, -length * at);
        cairo_curve_to(cr, -half * 0.3, -length * at + 5, half * 0.3, -length * at + 5, half,
                       -length * at);
        cairo_set_line_width(cr, 2);
        paint::setColour(cr, shade.withAlpha(0.8));
        cairo_stroke(cr);
    }
    paint::fillEllipse(cr, 0, -length + tip * 1.2, tip * 0.7, tip * 0.9,
                       skin.mix({1, 1, 1}, 0.12).withAlpha(0.6));
    cairo_restore(cr);
}

// His open right hand seen from above, palm up, fingers up and a little apart: the palm where
// the butterfly rests, and later the piece of the map.
void openHand(cairo_t* cr) {
    const Colour skin = paint::skinOf(paint::Who::William);
    const Colour shade = skin.scaled(0.62);
    // The palm's middle under the butterfly and the piece it turns into.
    const double cx = trail::kPiece4.centreX(), palmY = trail::kPiece4.centreY() + 12;
    // The sleeve and the shirt's cuff, at the wrist.
    cairo_rectangle(cr, cx - 130, palmY + 150, 260, kH);
    paint::fillHorizontal(cr, cx - 130, cx + 130, paint::clothOf(paint::Who::William).scaled(1.3),
                          paint::clothOf(paint::Who::William).scaled(0.6));
    cairo_rectangle(cr, cx - 108, palmY + 122, 216, 40);
    paint::fillHorizontal(cr, cx - 108, cx + 108, paint::shirtOf(paint::Who::William),
                          paint::shirtOf(paint::Who::William).scaled(0.7));
    fillEllipse(cr, cx + 70, palmY + 142, 6, 6, Colour{0.7, 0.6, 0.35});  // a cufflink
    // The fingers, little finger to index, from the knuckles along the palm's top edge.
    struct Finger {
        double dx, dy, lean, length, width;
    };
    const Finger fingers[] = {{112, -62, 0.28, 128, 46},
                              {52, -92, 0.1, 172, 52},
                              {-14, -100, -0.04, 190, 54},
                              {-82, -90, -0.18, 172, 52}};
    for (const Finger& f : fingers) {
        finger(cr, cx + f.dx, palmY + f.dy + 22, f.lean, f.length, f.width, skin, shade);
    }
    // The thumb, out to the left from the heel of the hand.
    finger(cr, cx - 110, palmY + 70, -1.05, 150, 60, skin, shade);
    // The palm: broad at the knuckles, narrowing to the wrist.
    cairo_move_to(cr, cx - 122, palmY - 70);
    cairo_curve_to(cr, cx - 60, palmY - 112, cx + 80, palmY - 106, cx + 138, palmY - 48);
    cairo_curve_to(cr, cx + 150, palmY + 20, cx + 125, palmY + 110, cx + 100, palmY + 140);
    cairo_line_to(cr, cx - 92, palmY + 140);
    cairo_curve_to(cr, cx - 140, palmY + 90, cx - 150, palmY - 10, cx - 122, palmY - 70);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 5);
    paint::setColour(cr, shade.scaled(0.7));
    cairo_stroke_preserve(cr);
    paint::fillHorizontal(cr, cx - 150, cx + 150, skin.mix({1, 1, 1}, 0.06), skin.scaled(0.8));
    // The hollow of the palm, and the heel below the thumb catching the light.
    paint::glow(cr, cx + 15, palmY - 5, 110, 80, shade.withAlpha(0.45));
    paint::glow(cr, cx - 80, palmY + 80, 70, 60, skin.mix({1, 1, 1}, 0.15).withAlpha(0.5));
    // The lines of the palm: heart, head and life.
    cairo_move_to(cr, cx + 135, palmY - 50);
    cairo_curve_to(cr, cx + 60, palmY - 40, cx - 10, palmY - 70, cx - 70, palmY - 80);
    cairo_move_to(cr, cx + 120, palmY + 5);
    cairo_curve_to(cr, cx + 40, palmY - 5, cx - 40, palmY - 20, cx - 115, palmY - 50);
    cairo_move_to(cr, cx - 100, palmY - 55);
    cairo_curve_to(cr, cx - 60, palmY + 10, cx - 50, palmY + 80, cx - 30, palmY + 135);
    cairo_set_line_width(cr, 2.5);
    paint::setColour(cr, shade.scaled(0.85).withAlpha(0.75));
    cairo_stroke(cr);
}

// --- The pieces where they lie -----------------------------------------------------------

// A map piece filling the picture, as the briefcase's icon draws it.
void mapPiece(paint::Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, canvas.width(), canvas.height());
    paint::drawItem(cr, paint::Item::MapPiece, 0, 0, 1);
}

// A piece lying flat, seen at a slant; on the ground, with dead leaves blown over its edges.
void pieceLyingFlat(paint::Canvas& canvas, bool onTheGround) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cairo_save(cr);
    cairo_translate(cr, w * 0.05, h * 0.3);
    cairo_scale(cr, w * 0.9, h * 0.6);
    paint::drawItem(cr, paint::Item::MapPiece, 0, 0, 1);
    cairo_restore(cr);
    if (!onTheGround) return;
    paint::Rng rng(static_cast<std::uint32_t>(w * h));
    for (int leaf = 0; leaf < 7; ++leaf) {
        const double x = leaf % 2 == 0 ? rng.range(0, w * 0.25) : rng.range(w * 0.7, w);
        paint::fillEllipse(cr, x, rng.range(h * 0.3, h * 0.9), rng.range(8, 14), rng.range(4, 7),
                           Colour{0.3, 0.22, 0.12}.scaled(rng.range(0.6, 1.1)));
    }
}

// The blossom is five scraps of the map folded into petals. Drawn at its own size, standing at
// the bottom of a picture of any size, as large as it fits.
void moneyFlower(paint::Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = trail::kMoneyFlowerWidth, h = trail::kMoneyFlowerHeight;
    const double scale = std::min(canvas.width() / w, canvas.height() / h);
    cairo_translate(cr, (canvas.width() - w * scale) / 2, canvas.height() - h * scale);
    cairo_scale(cr, scale, scale);
    const double cx = w / 2, cy = h * 0.3;
    paint::strokeLine(cr, cx, h, cx + 4, cy, 5, kLeaf);
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx, h * 0.72);
        cairo_rotate(cr, side * 0.9);
        paint::fillEllipse(cr, 0, -18, 7, 20, kLeaf.scaled(1.4));
        cairo_restore(cr);
    }
    for (int petal = 0; petal < 5; ++petal) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, petal * 2 * M_PI / 5);
        paint::drawItem(cr, paint::Item::MapPiece, -18, -44, 36);
        cairo_restore(cr);
    }
    paint::fillEllipse(cr, cx, cy, 9, 9, {0.35, 0.28, 0.12});
}

// --- The butterflies ---------------------------------------------------------------------

// How far open the wings are in each picture of a beat: open, closing, closed and opening again.
double beatOpening(int frame, int frames) {
    return 0.5 + 0.5 * std::cos(2 * M_PI * frame / frames);
}

Picture butterflyFrame(const std::string& kind, int frame, const paint::Wings& wings) {
    const double open = beatOpening(frame, trail::kButterflyFrames);
    constexpr int w = static_cast<int>(trail::kButterflyWidth);
    constexpr int h = static_cast<int>(trail::kButterflyHeight);
    std::ostringstream recipe;
    recipe << kTrailArt << "; " << kind << " opening " << open;
    return {trail::butterflyFrame(kind, frame), recipe.str(), w, h,
            [open, wings](paint::Canvas& canvas) {
                paint::drawButterfly(canvas.cr(),
                                     {.x = w / 2.0,
                                      .y = h / 2.0,
                                      .span = h * 0.96,
                                      .length = w * 0.42,
                                      .open = open,
                                      .angle = 0},
                                     wings);
            }};
}

// The money butterfly in the hand, seen from above, head up: four pictures from open to closed.
Picture handButterflyFrame(int frame) {
    const double open = 1 - frame * 0.28;
    constexpr int w = static_cast<int>(trail::kHandButterflyWidth);
    constexpr int h = static_cast<int>(trail::kHandButterflyHeight);
    std::ostringstream recipe;
    recipe << kTrailArt << "; hand butterfly opening " << open;
    return {trail::butterflyFrame(trail::kHandButterfly, frame), recipe.str(), w, h,
            [open](paint::Canvas& canvas) {
                paint::drawButterfly(canvas.cr(),
                                     {.x = w / 2.0,
                                      .y = h / 2.0 + 6,
                                      .span = w * 0.97,
                                      .length = h * 0.62,
                                      .open = open,
                                      .angle = 90},
                                     paint::kMoneyWings);
            }};
}

Picture pieceOf(const std::string& path, const trail::PieceLie& lie, void (*draw)(paint::Canvas&),
                const std::string& how) {
    return {path, std::string(kTrailArt) + "; " + how, static_cast<int>(lie.width),
            static_cast<int>(lie.height), draw};
}

}  // namespace

std::vector<Picture> trailPictures() {
    std::vector<Picture> pictures;
    for (const RoomArt& room : rooms()) {
        // A room's passing remarks ("Cool - Another map piece!") stand at the top left.
        pictures.push_back(scenePicture(room.path, sceneOf(room, paint::seedOf(room.path)),
                                        {captionAt(places::kMiddle, 1, 60)}));
    }

    const paint::Scene hand{
        .setting = paint::Setting::Woods,
        .focus = 9,
        .mist = 0.15,
        .inFront = openHand,
        .sceneryRecipe =
            std::string(kTrailArt) + "; William's open hand, jointed, palm under the piece"};
    pictures.push_back({"TrailImages/WilliamHandOpen.jpg", paint::describe(hand), 1024, 600,
                        [hand](paint::Canvas& canvas) {
                            paint::paintScene(canvas, hand, paint::seedOf("WilliamHandOpen"));
                        }});

    // Nessa standing on the path, turned towards William: her own picture, above the trail head.
    const paint::Figure nessa{.who = paint::Who::Nessa,
                              .x = trail::kNessaWidth / 2,
                              .y = 52,
                              .size = 58,
                              .turn = -0.25,
                              .gazeX = -0.4,
                              .light = 1,
                              .fullLength = true};
    pictures.push_back({"TrailImages/NessaPathA.png",
                        std::string(kTrailArt) + "; " + paint::describe(nessa),
                        static_cast<int>(trail::kNessaWidth), static_cast<int>(trail::kNessaHeight),
                        [nessa](paint::Canvas& canvas) { paint::drawFigure(canvas.cr(), nessa); }});

    for (int frame = 0; frame < trail::kButterflyFrames; ++frame) {
        pictures.push_back(butterflyFrame(trail::kMonarch, frame, paint::kMonarchWings));
        pictures.push_back(butterflyFrame(trail::kMoneyButterfly, frame, paint::kMoneyWings));
    }
    for (int frame = 0; frame < trail::kHandButterflyImages; ++frame) {
        pictures.push_back(handButterflyFrame(frame));
    }

    // The first piece, in the hand butterfly's place, is the jigsaw's own piece 4.
    // PathCA's piece is a flower at first sight ("That is not a flower - ...").
    pictures.push_back(
        pieceOf("TrailImages/MapPuzzleA/Piece3.png", trail::kPiece3, moneyFlower, "money flower"));
    pictures.push_back(pieceOf("TrailImages/MapPuzzleA/Piece5.png",
                               {false, 0, 0, 1, trail::kWindPieceWidth, trail::kWindPieceHeight},
                               mapPiece, "map piece"));
    pictures.push_back(pieceOf(
        "TrailImages/Piece1Table.png", trail::kPiece1,
        [](paint::Canvas& canvas) { pieceLyingFlat(canvas, false); }, "piece on a table"));
    for (const auto& [path, lie] : {std::pair{"TrailImages/Piece7Ground.png", trail::kPiece7},
                                    std::pair{"TrailImages/Piece8Ground.png", trail::kPiece8}}) {
        pictures.push_back(pieceOf(
            path, lie, [](paint::Canvas& canvas) { pieceLyingFlat(canvas, true); },
            "piece on the ground"));
    }
    pictures.push_back(
        pieceOf("TrailImages/MoneyFlower.png", trail::kPiece6, moneyFlower, "money flower"));
    return pictures;
}

}  // namespace assetgen
