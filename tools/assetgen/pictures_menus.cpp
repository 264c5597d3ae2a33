// The start menu's buttons and captions, the title logo, the credits and the showcase.

#include <cmath>
#include <string>

#include "menus/showcase.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/settings.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/paint/showcase.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

struct Button {
    const char* path;
    const char* words;
    double x;       // where the menu places its top-left corner; centred buttons span 2 * (512 - x)
    int width = 0;  // for buttons not centred on the stage
    bool warning = false;
};

constexpr int kButtonHeight = 56;

// The icon's tile, lighter at its top.
constexpr paint::Colour kIconTop{0.09, 0.07, 0.07};
constexpr paint::Colour kIconBottom{0.02, 0.01, 0.01};

// Positions as the start menu places them (the menu and its captions share them).
const Button kButtons[] = {
    {"Images/Continue.png", "Continue", 426.5},
    {"Images/NewGame.png", "New Game", 404},
    {"Images/ResetGame.png", "Reset Game", 395},
    {"Images/OptionsExtras.png", "Options & Extras", 356},
    {"Images/SupportCredits.png", "Support & Credits", 342},
    {"Images/MusicVolume.png", "Music Volume", 376},
    {"Images/OtherGames.png", "Other Games", 383},
    {"Images/EraseData.png", "Erase Data", 259, 0, true},
    // Yes and No stand at either side of the stage, Back and exit in the bottom corners.
    {"Images/Yes.png", "Yes", 812, 100},
    {"Images/No.png", "No", 112, 100},
    {"Images/Back.png", "Back", 20, 110},
    {"Images/exit.png", "exit", 940, 76},
    // The page's own: across from Back, for a copy of the game kept for play with no network.
    {"Images/SaveOffline.png", "Save for offline", 764, 240},
};

int buttonWidth(const Button& button) {
    return button.width > 0 ? button.width : static_cast<int>(std::lround(2 * (512 - button.x)));
}

void paintBlack(paint::Canvas& canvas) {
    cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
    cairo_paint(canvas.cr());
}

using paint::Canvas;
using paint::Colour;
using paint::Game;
using paint::Words;

// The title: bone-white letters over a red glow (lit), or the same letters gone dark with only
// the glow left (unlit); the menu flickers between the two. Black at the edges, to sit on black.
void paintLogo(Canvas& canvas, bool lit) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const double w = canvas.width();
    const double h = canvas.height();
    const double cx = w / 2;
    const double cy = h / 2;
    paint::glow(cr, cx, cy, 440, 130, Colour{0.45, 0.47, 0.5, lit ? 0.2 : 0.1});
    paint::glow(cr, cx, cy + 5, 330, 90, paint::kAccent.withAlpha(lit ? 0.85 : 0.55));
    const Words title{.text = "Quarn", .size = 190, .bold = true};
    const double baseline = cy + 62;
    // The halo and letters, lit from above, then scratched: an old sign that barely holds.
    paint::drawCentred(
        canvas,
        {.text = title.text, .size = title.size, .bold = true, .colour = Colour{0, 0, 0, 0}}, cx,
        baseline, 760);
    paint::textPath(canvas, title, cx, baseline, 760);
    const Colour top = lit ? paint::kBone : Colour{0.22, 0.11, 0.1};
    paint::fillVertical(cr, cy - 80, baseline, top, top.scaled(lit ? 0.62 : 0.7));
    cairo_save(cr);
    paint::textPath(canvas, title, cx, baseline, 760);
    cairo_clip(cr);
    paint::Rng rng(lit ? 3 : 4);
    for (int scratch = 0; scratch < 70; ++scratch) {
        const double x = rng.range(cx - 380, cx + 380);
        const double y = rng.range(cy - 100, baseline + 10);
        paint::strokeLine(cr, x, y, x + rng.range(-30, 30), y + rng.range(-12, 12),
                          rng.range(0.8, 2.5), Colour{0.05, 0.03, 0.03, rng.range(0.3, 0.7)});
    }
    cairo_restore(cr);
    paint::strokeLine(cr, cx - 210, baseline + 32, cx + 210, baseline + 32, 3,
                      paint::kAccent.withAlpha(lit ? 0.95 : 0.45));
    paint::addMist(canvas, {.density = 0.18, .top = 0.45, .bottom = 0.75}, 11);
    paint::finish(canvas, {.brush = 2, .vignette = 0.6}, lit ? 1 : 2);
    // Fade every edge to pure black: the picture slides over the black frame without a seam.
    cairo_rectangle(cr, 0, 0, w, 70);
    paint::fillVertical(cr, 0, 70, Colour{0, 0, 0, 1}, Colour{0, 0, 0, 0});
    cairo_rectangle(cr, 0, h - 110, w, 110);
    paint::fillVertical(cr, h - 110, h, Colour{0, 0, 0, 0}, Colour{0, 0, 0, 1});
    cairo_rectangle(cr, 0, 0, 120, h);
    paint::fillHorizontal(cr, 0, 120, Colour{0, 0, 0, 1}, Colour{0, 0, 0, 0});
    cairo_rectangle(cr, w - 120, 0, 120, h);
    paint::fillHorizontal(cr, w - 120, w, Colour{0, 0, 0, 0}, Colour{0, 0, 0, 1});
}

// A darkened, out-of-focus place behind words.
void paintBackdrop(Canvas& canvas, paint::Setting setting, const std::string& seedText) {
    paint::paintBehind(canvas, setting, paint::seedOf(seedText));
    paint::blur(canvas, 6);
    cairo_set_source_rgba(canvas.cr(), 0, 0, 0, 0.55);
    cairo_paint(canvas.cr());
}

void paintCredits(Canvas& canvas) {
    paintBackdrop(canvas, paint::Setting::Trail, "credits");
    paint::addMist(canvas, {.density = 0.3}, 5);
    paint::drawCentred(canvas, {.text = "Quarn", .size = 96, .bold = true}, 512, 130, 600);
    paint::strokeLine(canvas.cr(), 400, 152, 624, 152, 2, paint::kAccent);
    const Words lines[] = {
        {.text = "made by the Quarn team", .size = 34, .italic = true},
        {.text = "story, pictures, music and code: the Quarn team", .size = 24},
        {.text = "built on SDL2, FFmpeg and cairo", .size = 24},
        {.text = "Thank you for playing.", .size = 28, .italic = true},
    };
    double y = 230;
    for (const Words& words : lines) {
        paint::drawCentred(canvas, words, 512, y, 900);
        y += 70;
    }
    paint::drawCentred(canvas, {.text = "touch to return", .size = 20, .colour = paint::kAsh}, 512,
                       560, 600);
    paint::finish(canvas, {.brush = 2}, 3);
}

// The showcase's entry: three covers (with their titles) inside the bands the menu splits
// touches into.
constexpr double kCoverLefts[] = {22, 362, 702};
constexpr double kCoverSize = 300;
constexpr double kCoverTop = 40;
constexpr double kCoverTitleY = 378;
static_assert(kCoverLefts[0] + kCoverSize < menus::showcase::kLeftSplit &&
              menus::showcase::kLeftSplit < kCoverLefts[1] &&
              kCoverLefts[1] + kCoverSize < menus::showcase::kRightSplit &&
              menus::showcase::kRightSplit < kCoverLefts[2]);
static_assert(kCoverTitleY + 13 < menus::showcase::kCoversBottom);

void paintOtherGames(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.02, 0.02, 0.025);
    cairo_paint(cr);
    const Game games[] = {Game::Ferry, Game::Vigil, Game::Tide};
    const double* lefts = kCoverLefts;
    const double coverW = kCoverSize;
    const double coverH = kCoverSize;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, lefts[i], kCoverTop);
        cairo_rectangle(cr, 0, 0, coverW, coverH);
        cairo_clip(cr);
        paint::paintGameArt(cr, games[i], 0, coverW, coverH, 40 + i);
        cairo_restore(cr);
        cairo_rectangle(cr, lefts[i] + 0.5, kCoverTop + 0.5, coverW - 1, coverH - 1);
        paint::setColour(cr, paint::kAsh);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        paint::drawCentred(canvas, {.text = paint::titleOf(games[i]), .size = 26},
                           lefts[i] + coverW / 2, kCoverTitleY, coverW);
    }
    paint::drawCentred(canvas, {.text = "More from the Quarn team", .size = 34, .italic = true},
                       512, 460, 800);
    paint::drawCentred(canvas,
                       {.text = "touch a game to see more", .size = 22, .colour = paint::kAsh}, 512,
                       505, 600);
    paint::finish(canvas, {.brush = 1, .vignette = 0.3}, 4);
}

struct Showcase {
    const char* path;
    Game game;
    int variant;
    const char* caption;
};

const Showcase kShowcase[] = {
    {"Images/MOR1.jpg", Game::Ferry, 0, "One coin for the crossing. One memory for the ferryman."},
    {"Images/MOR2.jpg", Game::Ferry, 1, "He never speaks. He only rows."},
    {"Images/MOR3.jpg", Game::Ferry, 2, "Someone on the far bank has left a light on for you."},
    {"Images/TEV1.jpg", Game::Vigil, 0, "Eleven candles. Keep them lit until dawn."},
    {"Images/TEV2.jpg", Game::Vigil, 1, "Eleven nights, eleven doors. One of them is open."},
    {"Images/TEV3.jpg", Game::Vigil, 2, "When the bell rings on its own, do not answer."},
    {"Images/JU1.jpg", Game::Tide, 0,
     "The light still turns, though no keeper has climbed it in years."},
    {"Images/JU2.jpg", Game::Tide, 1, "The sea took the town. Now it is giving it back."},
    {"Images/JU3.jpg", Game::Tide, 2, "Do not wave back at what stands in the shallows."},
};

// The caption sits low, under the lowest art of every slide (the vigil's candles reach y 540).
constexpr int kCaptionBaseline = 578;

void paintShowcase(Canvas& canvas, const Showcase& slide) {
    paint::paintGameArt(canvas.cr(), slide.game, slide.variant, canvas.width(), canvas.height(),
                        paint::seedOf(slide.path));
    paint::addMist(canvas, {.density = 0.3, .top = 0.35}, paint::seedOf(slide.path));
    cairo_rectangle(canvas.cr(), 0, 470, 1024, 130);
    paint::fillVertical(canvas.cr(), 470, 600, Colour{0, 0, 0, 0}, Colour{0, 0, 0, 0.8});
    if (slide.variant == 0) {
        paint::drawCentred(canvas, {.text = paint::titleOf(slide.game), .size = 64, .bold = true},
                           512, 110, 900);
    }
    paint::drawCentred(canvas, {.text = slide.caption, .size = 28, .italic = true}, 512,
                       kCaptionBaseline, 940);
    paint::finish(canvas, {.brush = 2}, paint::seedOf(slide.path));
}

// The game's icon: the title's first letter, lit as the logo is, on a dark tile with round
// corners (transparent outside them), for the desktop and the page alike.
void paintIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    const double cx = size / 2;
    paint::roundedRect(cr, size * 0.04, size * 0.04, size * 0.92, size * 0.92, size * 0.16);
    paint::fillVertical(cr, 0, size, kIconTop, kIconBottom);
    paint::glow(cr, cx, size * 0.52, size * 0.42, size * 0.36, paint::kAccent.withAlpha(0.9));
    const Words letter{.text = "Q", .size = size * 0.66, .bold = true};
    const double baseline = size * 0.75;
    paint::textPath(canvas, letter, cx, baseline, size * 0.8);
    paint::fillVertical(cr, size * 0.25, baseline, paint::kBone, paint::kBone.scaled(0.62));
}

// The icon a phone cuts to its own shape (a circle, a squircle): the tile's dark fills the whole
// square, and the tile itself sits within the middle four fifths, which every shape keeps.
void paintMaskableIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    cairo_rectangle(cr, 0, 0, size, size);
    paint::fillVertical(cr, 0, size, kIconTop, kIconBottom);
    cairo_save(cr);
    cairo_translate(cr, size * 0.1, size * 0.1);
    cairo_scale(cr, 0.8, 0.8);
    paintIcon(canvas);
    cairo_restore(cr);
}

}  // namespace

std::vector<Picture> menuPictures() {
    std::vector<Picture> pictures;
    for (const Button& button : kButtons) {
        const std::string words = button.words;
        const bool warning = button.warning;
        pictures.push_back({button.path, "button '" + words + (warning ? "' warning" : "'"),
                            buttonWidth(button), kButtonHeight,
                            [words, warning](paint::Canvas& canvas) {
                                paint::drawButton(canvas, words, warning);
                            }});
    }
    pictures.push_back({"Images/BlackFrame.jpg", "black", 1024, 600, paintBlack});
    // The logo slides to a centre y of 200, so 400 tall fills the stage's top to y 400.
    pictures.push_back({"Images/QuarnLogoA.jpg", "logo lit", 1024, 400,
                        [](Canvas& canvas) { paintLogo(canvas, true); }});
    pictures.push_back({"Images/QuarnLogoB.jpg", "logo unlit", 1024, 400,
                        [](Canvas& canvas) { paintLogo(canvas, false); }});
    pictures.push_back({"Images/credits.jpg", "credits", 1024, 600, paintCredits});
    pictures.push_back({"Icons/quarn.png", "desktop icon", 256, 256, paintIcon});
    // The sizes a phone asks of an installed page: the home screen's (180 on iPhone, 192 on
    // Android), the splash screen's and the store's (512), and the shaped one.
    for (const int size : {180, 192, 512}) {
        const std::string name = "Icons/quarn-" + std::to_string(size) + ".png";
        pictures.push_back({name, "page icon", size, size, paintIcon});
    }
    pictures.push_back(
        {"Icons/quarn-maskable-512.png", "page icon, maskable", 512, 512, paintMaskableIcon});
    pictures.push_back({"Images/OtherGames.jpg", "showcase entry", 1024, 600, paintOtherGames});
    for (const Showcase& slide : kShowcase) {
        pictures.push_back({slide.path,
                            std::string("showcase ") + paint::titleOf(slide.game) + " " +
                                std::to_string(slide.variant) + " '" + slide.caption + "' at " +
                                std::to_string(kCaptionBaseline),
                            1024, 600, [slide](Canvas& canvas) { paintShowcase(canvas, slide); }});
    }
    return pictures;
}

}  // namespace assetgen
