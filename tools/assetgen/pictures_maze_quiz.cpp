// The maze quiz: the plate with its skill side on the left and its chance side on the right, a
// track a card for each row with a socket at either end, the highlights of a socket taken, the
// glow that asks for a touch on the plate, the marks of the reveal, and the twelve cards. Every
// place is the quiz's own (maze/regions.hpp).

#include <cmath>
#include <string>

#include "maze/regions.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/quiz_icons.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

using namespace maze::quiz;
using paint::Canvas;
using paint::Colour;
using paint::QuizIcon;

constexpr Colour kSkill{0.45, 0.7, 0.95};    // cold blue: what is learned
constexpr Colour kChance{0.95, 0.72, 0.25};  // gold: what falls to one
constexpr double kHalfCard = kCardWidth / 2;
// The plate reaches a little beyond a card at either end of its track.
constexpr double kPlateLeft = kTrackLeft - kHalfCard - 30;
constexpr double kPlateRight = kTrackRight + kHalfCard + 30;
// A wrong card's explanation, two lines at the most, stands above the plate: the plate, the
// top card's face and its mark all begin below it.
constexpr Caption kExplanation = captionAt(places::kFadeOn, 2, 66);
// Each card's face stands this far inside its picture, above and below.
constexpr double kCardInset = 7;
constexpr double kPlateTop = kExplanation.bottom;
static_assert(kRowY[0] - kCardHeight / 2 + kCardInset - 3 >= kPlateTop,
              "the top card's socket lies on the plate, below the explanation");
constexpr double kPlateBottom = kRowY[kCards - 1] + kCardHeight / 2 + 22;
constexpr double kMiddle = (kTrackLeft + kTrackRight) / 2;

int px(double size) {
    return static_cast<int>(size);
}

// A socket where a card lies at one end of its track.
void socket(cairo_t* cr, double cx, double cy, const Colour& colour) {
    paint::roundedRect(cr, cx - kHalfCard - 3, cy - kCardHeight / 2 + kCardInset - 3,
                       kCardWidth + 6, kCardHeight - 2 * kCardInset + 6, 8);
    paint::setColour(cr, colour.withAlpha(0.16));
    cairo_fill_preserve(cr);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    paint::setColour(cr, colour.withAlpha(0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void dice(cairo_t* cr, double x, double y, double size) {
    for (int die = 0; die < 2; ++die) {
        const double left = x + die * size * 1.2;
        const double top = y + die * size * 0.3;
        paint::roundedRect(cr, left, top, size, size, size * 0.18);
        paint::setColour(cr, Colour{0.92, 0.9, 0.84});
        cairo_fill(cr);
        const int pips = die == 0 ? 5 : 3;
        const double c = size / 2;
        const double d = size * 0.27;
        const paint::Point five[] = {
            {c - d, c - d}, {c + d, c + d}, {c, c}, {c + d, c - d}, {c - d, c + d}};
        const paint::Point three[] = {{c - d, c - d}, {c, c}, {c + d, c + d}};
        for (int pip = 0; pip < pips; ++pip) {
            const paint::Point& p = pips == 5 ? five[pip] : three[pip];
            paint::fillEllipse(cr, left + p.x, top + p.y, size * 0.08, size * 0.08, paint::kInk);
        }
    }
}

void paintPlate(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 1024, 600);
    paint::fillVertical(cr, 0, 600, {0.1, 0.12, 0.1}, {0.03, 0.04, 0.03});
    paint::Rng rng(31);
    paint::dabs(cr, rng, 0, 0, 1024, 600, 1500, 6, Colour{0.05, 0.08, 0.05, 0.5},
                Colour{0.2, 0.28, 0.18, 0.3});
    // The stone, split down the middle: skill on the left, chance on the right.
    paint::noteDrawn(cr, paint::Feature::Plaque, kPlateLeft, kPlateTop, kPlateRight, kPlateBottom);
    paint::roundedRect(cr, kPlateLeft, kPlateTop, kPlateRight - kPlateLeft,
                       kPlateBottom - kPlateTop, 18);
    paint::fillVertical(cr, kPlateTop, kPlateBottom, {0.42, 0.41, 0.38}, {0.26, 0.25, 0.23});
    for (const bool left : {true, false}) {
        cairo_rectangle(cr, left ? kPlateLeft + 8 : kMiddle, kPlateTop + 8,
                        (left ? kMiddle - kPlateLeft : kPlateRight - kMiddle) - 8,
                        kPlateBottom - kPlateTop - 16);
        paint::setColour(cr, (left ? kSkill : kChance).withAlpha(0.12));
        cairo_fill(cr);
    }
    paint::strokeLine(cr, kMiddle, kPlateTop + 6, kMiddle, kPlateBottom - 6, 3,
                      Colour{0.1, 0.1, 0.1, 0.6});
    for (int i = 0; i < kCards; ++i) {
        const double y = kRowY[i];
        cairo_rectangle(cr, kTrackLeft, y - 5, kTrackRight - kTrackLeft, 10);
        paint::setColour(cr, Colour{0.08, 0.08, 0.08, 0.7});
        cairo_fill(cr);
        socket(cr, kTrackLeft, y, kSkill);
        socket(cr, kTrackRight, y, kChance);
    }
    // The names of the sides, with their signs: a hand's tools for skill, dice for chance.
    const double labelY = kPlateBottom + 52;
    paint::drawCentred(canvas, {.text = "SKILL", .size = 40, .bold = true, .colour = kSkill},
                       kTrackLeft, labelY, 240);
    paint::drawCentred(canvas, {.text = "CHANCE", .size = 40, .bold = true, .colour = kChance},
                       kTrackRight, labelY, 240);
    paint::drawQuizIcon(cr, QuizIcon::House, kTrackLeft - 175, labelY - 42, 52);
    dice(cr, kTrackRight + 105, labelY - 42, 34);
    paint::drawCentred(canvas,
                       {.text = "Drag each card to the side where it belongs",
                        .size = 22,
                        .italic = true,
                        .colour = paint::kFog},
                       512, 585, 800);
    paint::finish(canvas, {.brush = 1, .desaturate = 0.25}, 32);
}

// A socket lit: drawn for the middle row; the quiz moves it to the others.
void paintHighlight(Canvas& canvas, double cx, const Colour& colour) {
    cairo_t* cr = canvas.cr();
    paint::glow(cr, cx, kMiddleRowY, kHalfCard + 40, kCardHeight, colour.withAlpha(0.6));
    paint::roundedRect(cr, cx - kHalfCard - 6, kMiddleRowY - kCardHeight / 2 - 6, kCardWidth + 12,
                       kCardHeight + 12, 10);
    paint::setColour(cr, colour);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Every card on a side: the plate glows and asks to be touched.
void paintCompleteGlow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    for (int ring = 0; ring < 4; ++ring) {
        paint::roundedRect(cr, kPlateLeft - 4 - ring * 4, kPlateTop - 4 - ring * 4,
                           kPlateRight - kPlateLeft + 8 + ring * 8,
                           kPlateBottom - kPlateTop + 8 + ring * 8, 20 + ring * 4);
        paint::setColour(cr, paint::kBone.withAlpha(0.5 - ring * 0.11));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Over the plate's own words beneath, which it hides once it has come in.
    cairo_rectangle(cr, 0, 560, 1024, 40);
    paint::setColour(cr, Colour{0, 0, 0, 1});
    cairo_fill(cr);
    paint::drawCentred(
        canvas, {.text = "Touch the plate to see if you were right", .size = 24, .bold = true}, 512,
        588, 800);
}

void paintMark(Canvas& canvas, bool right) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const Colour colour = right ? Colour{0.25, 0.8, 0.35} : Colour{0.85, 0.15, 0.1};
    // Small enough that the top row's mark stays under a wrong card's explanation.
    const double r = c - 14;
    static_assert(kMarkTop[0] + 14 >= kExplanation.bottom);
    paint::fillEllipse(cr, c, c, r, r, Colour{0.03, 0.03, 0.03, 0.85});
    cairo_arc(cr, c, c, r - 2, 0, 2 * M_PI);
    paint::setColour(cr, colour);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 10);
    paint::markPath(cr, right, c, c, r * 0.6);
    cairo_stroke(cr);
}

struct CardArt {
    const char* path;
    QuizIcon icon;
    const char* caption;  // a line break is written \n
};

// The quiz table's cards, and what each pictures.
const CardArt kCardArt[] = {
    {"Maze/SP.png", QuizIcon::Piano, "Concert\nPianist"},
    {"Maze/PS.png", QuizIcon::Stocks, "Picking\nStocks"},
    {"Maze/LW.png", QuizIcon::Lottery, "Lottery\nWin"},
    {"Maze/BSA.png", QuizIcon::Crown, "Born\nRich"},
    {"Maze/PPP.png", QuizIcon::Palette, "Painting a\nPortrait"},
    {"Maze/N.png", QuizIcon::Nurse, "Nursing"},
    {"Maze/CCEO.png", QuizIcon::Tie, "The CEO's\nChild"},
    {"Maze/SBO.png", QuizIcon::Heart, "Heart\nSurgery"},
    {"Maze/MFM.png", QuizIcon::Aeroplane, "Missed the\nFatal Flight"},
    {"Maze/WPF.png", QuizIcon::Coin, "Winning a\nCoin Toss"},
    {"Maze/PSinger.png", QuizIcon::Microphone, "Pro\nSinger"},
    {"Maze/BHB.png", QuizIcon::House, "Building\na House"},
};

void paintCard(Canvas& canvas, const CardArt& card) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // The face, inset in its picture (see kCardInset); the words centre on the picture.
    const double h = canvas.height();
    const double top = kCardInset;
    const double face = h - 2 * kCardInset;
    paint::roundedRect(cr, 2, top, w - 4, face, 8);
    paint::fillVertical(cr, top, top + face, {0.86, 0.82, 0.72}, {0.68, 0.63, 0.52});
    paint::roundedRect(cr, 2, top, w - 4, face, 8);
    paint::setColour(cr, Colour{0.2, 0.16, 0.12});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    paint::roundedRect(cr, 7, top + 5, face - 10, face - 10, 6);
    paint::setColour(cr, Colour{0.14, 0.14, 0.16});
    cairo_fill(cr);
    paint::drawQuizIcon(cr, card.icon, 9, top + 7, face - 14);
    const std::string caption = card.caption;
    const std::size_t cut = caption.find('\n');
    const double textX = face + (w - face) / 2 - 4;
    const double maxWidth = w - face - 12;
    const paint::Colour ink{0.1, 0.08, 0.06};
    if (cut == std::string::npos) {
        paint::drawCentred(canvas, {.text = caption, .size = 22, .bold = true, .colour = ink},
                           textX, h / 2 + 8, maxWidth);
    } else {
        paint::drawCentred(
            canvas, {.text = caption.substr(0, cut), .size = 20, .bold = true, .colour = ink},
            textX, h / 2 - 4, maxWidth);
        paint::drawCentred(
            canvas, {.text = caption.substr(cut + 1), .size = 20, .bold = true, .colour = ink},
            textX, h / 2 + 20, maxWidth);
    }
}

}  // namespace

std::vector<Picture> quizPictures() {
    std::vector<Picture> pictures = {
        {"Maze/Plate.jpg",
         "quiz plate below the explanations",
         1024,
         600,
         paintPlate,
         {kExplanation}},
        {"Maze/flareA.png", "skill socket lit", 1024, 600,
         [](Canvas& canvas) { paintHighlight(canvas, kTrackLeft, kSkill); }},
        {"Maze/flareB.png", "chance socket lit", 1024, 600,
         [](Canvas& canvas) { paintHighlight(canvas, kTrackRight, kChance); }},
        {"Maze/CompleteGlow.png", "plate glow, its words on black", 1024, 600, paintCompleteGlow},
        {"Maze/correctPuzzle.png", "card right, ticked, small", px(kMarkSize), px(kMarkSize),
         [](Canvas& canvas) { paintMark(canvas, true); }},
        {"Maze/wrongPuzzle.png", "card wrong, crossed, small", px(kMarkSize), px(kMarkSize),
         [](Canvas& canvas) { paintMark(canvas, false); }},
    };
    for (const CardArt& card : kCardArt) {
        pictures.push_back({card.path,
                            std::string("quiz card, inset face, ") + paint::nameOf(card.icon) +
                                " '" + card.caption + "'",
                            px(kCardWidth), px(kCardHeight),
                            [card](Canvas& canvas) { paintCard(canvas, card); }});
    }
    return pictures;
}

}  // namespace assetgen
