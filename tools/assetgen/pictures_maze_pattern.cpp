// The pattern test: its title, its board, the five patterns as frames in which the lights come
// on one by one up to the empty place of the next, the buttons, the answer marks and the marks
// of the judging. Every size and place is the scene's own (maze/regions.hpp), and each pattern's
// lights are the sequence whose next colour the test expects.

#include <cmath>
#include <string>

#include "maze/regions.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

using namespace maze::pattern;
using paint::Canvas;
using paint::Colour;

// Builds a list of pictures, each with a path, a description, a pixel size and a function that
// paints it on a canvas handed in later. patternTestPictures fills the list, the fixed pictures
// first and then one picture for each frame of each row through frameOf. Listing a picture does
// not paint it, so the lambdas carry their own copies of what they will need. The lights are drawn
// by lamp, in the two colours here, so frames, title, buttons and picks match. Rows, like frames,
// count from 1, and the sequence table is therefore read at row - 1.
constexpr Colour kRedLight{0.85, 0.12, 0.08};
constexpr Colour kGreenLight{0.16, 0.72, 0.28};

// Any letter other than 'G' gives red; a mistyped letter is not reported.
Colour lightOf(char colour) {
    return colour == 'G' ? kGreenLight : kRedLight;
}

// Drops the fraction rather than rounding: 62.9 becomes 62.
int px(double size) {
    return static_cast<int>(size);
}

// A lamp: a dark socket, the coloured glass lit from above, a glow around it.
void lamp(cairo_t* cr, double cx, double cy, double r, const Colour& colour) {
    // The glow goes down first, so the opaque socket covers its middle and it shows only outside
    // the rim. It reaches 1.6 r, which a caller must leave room for.
    paint::glow(cr, cx, cy, r * 1.6, r * 1.6, colour.withAlpha(0.45));
    paint::fillEllipse(cr, cx, cy, r, r, Colour{0.02, 0.02, 0.02});
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
    // The gradient ends at the glass's own radius, 0.86 r, while its bright point sits up and to
    // the left. The remaining 0.14 r of the socket stays visible as a dark rim.
    cairo_pattern_t* shine =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r * 0.86);
    const Colour hot = colour.mix({1, 1, 1}, 0.55);
    cairo_pattern_add_color_stop_rgb(shine, 0, hot.r, hot.g, hot.b);
    cairo_pattern_add_color_stop_rgb(shine, 1, colour.r * 0.55, colour.g * 0.55, colour.b * 0.55);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(shine);
}

// The frames of a row: light i comes on at its frame and swells to its size in three frames;
// on the last frame the empty place of the next light asks its question.
struct PatternFrame {
    int row;
    int frame;
};

// Lights are numbered from 0 and light 0 starts on frame 1. The row must be from 1 to kRows, as it
// indexes the table unchecked.
int firstFrameOf(int row, int light) {
    const int lights = maze::pattern::kSequences[row - 1].lights;
    // Whole-number division: a row of 4 lights in 18 frames would have a step of 17 / 4 = 4, with
    // lights starting on frames 1, 5, 9 and 13, and the spare frame left at the end. A step of at
    // least 2 is needed for the last light to reach full size by the last frame.
    const int step = (frameCount(row) - 1) / lights;
    return 1 + step * light;
}

void paintPatternFrame(Canvas& canvas, const PatternFrame& at) {
    cairo_t* cr = canvas.cr();
    const Sequence& sequence = maze::pattern::kSequences[at.row - 1];
    const double w = canvas.width();
    const double h = canvas.height();
    paint::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
    paint::setColour(cr, Colour{0.03, 0.03, 0.035, 0.85});
    cairo_fill(cr);
    // One slot more than there are lights, for the answer. With 4 lights in a width of 320,
    // spacing is 300 / 5 = 60 and the centres run from 40 to 280.
    const int slots = sequence.lights + 1;
    const double spacing = (w - 20) / slots;
    // The smaller limit wins, so lamps neither touch in a crowded row nor outgrow the strip in a
    // sparse one.
    const double radius = std::min(spacing * 0.38, h * 0.36);
    for (int light = 0; light < slots; ++light) {
        const double cx = 10 + spacing * (light + 0.5);
        const double cy = h / 2;
        paint::fillEllipse(cr, cx, cy, radius * 0.9, radius * 0.9, Colour{0.1, 0.1, 0.1});
        if (light == sequence.lights) {
            // Until the last frame the answer's slot shows just its dark disc.
            if (at.frame < frameCount(at.row)) continue;
            cairo_arc(cr, cx, cy, radius * 0.86, 0, 2 * M_PI);
            const double dash[] = {4, 3};
            cairo_set_dash(cr, dash, 2, 0);
            paint::setColour(cr, paint::kBone);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // Dashing stays set on the context, so it is cleared before anything else is stroked.
            cairo_set_dash(cr, nullptr, 0, 0);
            paint::drawCentred(canvas, {.text = "?", .size = radius * 1.4, .bold = true}, cx,
                               cy + radius * 0.5, radius * 2);
            continue;
        }
        // Zero on the light's first frame, negative before it. The radius is then 1/3, 2/3 and the
        // whole on frames 0, 1 and 2, and is held there by the min.
        const int since = at.frame - firstFrameOf(at.row, light);
        if (since < 0) continue;
        lamp(cr, cx, cy, radius * std::min(1.0, (since + 1) / 3.0),
             lightOf(colourAt(sequence, light)));
    }
}

// An outline round a row, for the marker and the marks: `colour` bright at its edge.
void rowFrame(cairo_t* cr, double w, double h, const Colour& colour, double fill) {
    // The inset of 3 leaves room for the 5 wide stroke, whose outer edge falls 0.5 inside the
    // canvas.
    paint::roundedRect(cr, 3, 3, w - 6, h - 6, 14);
    paint::setColour(cr, colour.withAlpha(fill));
    cairo_fill_preserve(cr);
    paint::setColour(cr, colour);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void paintChecking(Canvas& canvas) {
    rowFrame(canvas.cr(), canvas.width(), canvas.height(), Colour{1, 0.97, 0.85}, 0.25);
}

// A judged row: tinted, with a tick or a cross over the answer's place at its right end.
void paintJudged(Canvas& canvas, bool right) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const Colour colour = right ? Colour{0.25, 0.85, 0.35} : Colour{0.9, 0.15, 0.1};
    rowFrame(cr, w, h, colour, 0.18);
    const double cx = w - 27;
    const double cy = h / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide dark stroke comes first and the coloured one over it, leaving a 2.5 edge all round
    // that keeps the mark legible on the tint. The path is laid anew each time because
    // cairo_stroke consumes it.
    for (const double width : {13.0, 8.0}) {
        paint::setColour(cr, width > 10 ? Colour{0, 0, 0, 0.7} : colour);
        cairo_set_line_width(cr, width);
        paint::markPath(cr, right, cx, cy, 18);
        cairo_stroke(cr);
    }
}

// Takes the canvas as square. The lamp's glow reaches 0.6 * 1.6 = 0.96 of the half width, so it
// ends just inside the picture.
void paintPicked(Canvas& canvas, const Colour& colour) {
    const double c = canvas.width() / 2.0;
    lamp(canvas.cr(), c, c, c * 0.6, colour);
    cairo_arc(canvas.cr(), c, c, c * 0.6, 0, 2 * M_PI);
    paint::setColour(canvas.cr(), paint::kBone);
    cairo_set_line_width(canvas.cr(), 2.5);
    cairo_stroke(canvas.cr());
}

// A colour button: a great lamp with its colour's name beneath.
void paintColourButton(Canvas& canvas, const Colour& colour, const char* name) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    paint::roundedRect(cr, 2, 2, w - 4, h - 4, 16);
    paint::setColour(cr, Colour{0.05, 0.05, 0.06, 0.9});
    cairo_fill_preserve(cr);
    paint::setColour(cr, colour.mix(paint::kBone, 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    lamp(cr, w / 2, h * 0.42, w * 0.3, colour);
    paint::drawCentred(canvas, {.text = name, .size = 26, .bold = true}, w / 2, h - 14, w - 16);
}

// The board: five sockets for the patterns between the board's edges, numbered, with the two
// colour buttons' places on the right and the three buttons' places below.
void paintBoard(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 1024, 600);
    paint::fillVertical(cr, 0, 600, {0.1, 0.11, 0.12}, {0.03, 0.03, 0.04});
    paint::roundedRect(cr, kBoardLeft, 30, kBoardRight - kBoardLeft, 420, 18);
    paint::fillVertical(cr, 30, 450, {0.16, 0.15, 0.14}, {0.08, 0.08, 0.08});
    paint::roundedRect(cr, kBoardLeft, 30, kBoardRight - kBoardLeft, 420, 18);
    paint::setColour(cr, paint::kAsh.withAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int row = 1; row <= kRows; ++row) {
        const double y = rowY(row);
        // Six larger than the pattern on each side, with the corner radius grown by the same six,
        // so the rim is even around the rounded ends.
        paint::roundedRect(cr, kCentreX - kPatternWidth / 2 - 6, y - kPatternHeight / 2 - 6,
                           kPatternWidth + 12, kPatternHeight + 12, kPatternHeight / 2 + 6);
        paint::setColour(cr, Colour{0, 0, 0, 0.45});
        cairo_fill(cr);
        paint::drawCentred(canvas, {.text = std::to_string(row), .size = 26, .colour = paint::kAsh},
                           kCentreX - kPatternWidth / 2 - 30, y + 9, 30);
        cairo_arc(cr, kSelectedLeft + kSelectedSize / 2, y, kSelectedSize / 2, 0, 2 * M_PI);
        paint::setColour(cr, Colour{0, 0, 0, 0.5});
        cairo_fill(cr);
    }
    for (const maze::Box& box : {kRed, kGreen}) {
        paint::roundedRect(cr, box.left - 6, box.top - 6, box.width + 12, box.height + 12, 20);
        paint::setColour(cr, Colour{0, 0, 0, 0.5});
        cairo_fill(cr);
    }
    paint::drawCentred(
        canvas, {.text = "What comes next?", .size = 24, .italic = true, .colour = paint::kFog},
        kRed.left + kRed.width / 2, 300, 190);
    paint::addMist(canvas, {.density = 0.08, .top = 0.6}, 21);
}

void paintStart(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 1024, 600);
    paint::fillVertical(cr, 0, 600, {0.06, 0.06, 0.07}, {0.01, 0.01, 0.015});
    // The loop's 10 must match the letters here, and 4.5 is the middle of 0 to 9: the centres run
    // from 197 to 827, even about 512.
    const char* colours = "RGRRGRRRGR";
    for (int light = 0; light < 10; ++light) {
        lamp(cr, 512 + (light - 4.5) * 70, 330, 24, lightOf(colours[light]));
    }
    paint::drawCentred(canvas, {.text = "The Pattern Test", .size = 72, .bold = true}, 512, 220,
                       900);
    paint::drawCentred(canvas,
                       {.text = "Watch each pattern, then pick the colour that comes next.",
                        .size = 28,
                        .italic = true},
                       512, 440, 900);
    paint::addMist(canvas, {.density = 0.15, .top = 0.5}, 22);
    paint::finish(canvas, {.brush = 1, .desaturate = 0.2}, 23);
}

Picture frameOf(int row, int frame) {
    const PatternFrame at{row, frame};
    const Sequence& sequence = maze::pattern::kSequences[row - 1];
    // The lambda copies the row and frame, since it is called after this function has returned.
    return {frameName(row, frame),
            std::string("pattern ") + sequence.unit + " x" + std::to_string(sequence.lights) +
                " frame " + std::to_string(frame) + " of " + std::to_string(frameCount(row)),
            px(kPatternWidth), px(kPatternHeight),
            [at](Canvas& canvas) { paintPatternFrame(canvas, at); }};
}

Picture button(const char* path, const char* words, const maze::Box& box) {
    const std::string text = words;
    return {path, "button '" + text + "'", px(box.width), px(box.height),
            [text](Canvas& canvas) { paint::drawButton(canvas, text); }};
}

}  // namespace

std::vector<Picture> patternTestPictures() {
    std::vector<Picture> pictures = {
        {"Maze/PatternTestStart.jpg", "pattern test title", 1024, 600, paintStart},
        {"Maze/PatternTestBG.jpg", "pattern test board", 1024, 600, paintBoard},
        {"Maze/Checking.png", "row marker", px(kMarkWidth), px(kMarkHeight), paintChecking},
        {"Maze/correct.png", "row judged right, ticked", px(kMarkWidth), px(kMarkHeight),
         [](Canvas& canvas) { paintJudged(canvas, true); }},
        {"Maze/wrong.png", "row judged wrong, crossed", px(kMarkWidth), px(kMarkHeight),
         [](Canvas& canvas) { paintJudged(canvas, false); }},
        {"Maze/redSelected.png", "picked red", px(kSelectedSize), px(kSelectedSize),
         [](Canvas& canvas) { paintPicked(canvas, kRedLight); }},
        {"Maze/greenSelected.png", "picked green", px(kSelectedSize), px(kSelectedSize),
         [](Canvas& canvas) { paintPicked(canvas, kGreenLight); }},
        {"Maze/RedButton.png", "colour button red", px(kRed.width), px(kRed.height),
         [](Canvas& canvas) { paintColourButton(canvas, kRedLight, "RED"); }},
        {"Maze/GreenButton.png", "colour button green", px(kGreen.width), px(kGreen.height),
         [](Canvas& canvas) { paintColourButton(canvas, kGreenLight, "GREEN"); }},
        button("Maze/Next.png", "Next", kNext),
        button("Maze/Back.png", "Back", kBack),
        button("Maze/Done.png", "Done", kDone),
    };
    for (int row = 1; row <= kRows; ++row) {
        // The last frame is included, as it alone carries the question mark.
        for (int frame = 1; frame <= frameCount(row); ++frame) {
            pictures.push_back(frameOf(row, frame));
        }
    }
    return pictures;
}

}  // namespace assetgen
