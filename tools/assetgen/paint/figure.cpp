// A figure is drawn in head units: the head is one unit tall, centred on the origin, crown at
// y = -0.5 and chin at y = 0.5; the body hangs below. Every feature is placed in those units, so
// one painter serves close-ups, half figures and distant full figures alike.

#include "tools/assetgen/paint/figure.hpp"

#include <cmath>
#include <sstream>

#include "tools/assetgen/paint/drawn.hpp"
#include "tools/assetgen/paint/noise.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/paint/shapes.hpp"

namespace assetgen::paint {

namespace {

// How a person is built and dressed.
struct Build {
    double cheek;      // half width of the head at the cheekbones
    double jaw;        // half width at the jaw's corner
    double chin;       // half width of the chin
    double shoulders;  // half width across the shoulders
    double eyeSize;    // scale of the eyes
    Colour skin;
    Colour hair;
    Colour iris;
    Colour lips;
    Colour cloth;  // jacket or coat
    Colour under;  // shirt, sweater
};

// One row a person, in the order of Who.
// clang-format off
constexpr Build kBuilds[] = {
    // cheek, jaw, chin, shoulders, eye size; skin, hair, iris, lips, cloth, under
    {0.355, 0.31, 0.12,  1.08, 1.0,  {0.80, 0.66, 0.57}, {0.17, 0.12, 0.09}, {0.36, 0.45, 0.52}, {0.58, 0.38, 0.35}, {0.11, 0.11, 0.13}, {0.82, 0.82, 0.80}},  // William
    {0.33,  0.25, 0.075, 0.82, 1.12, {0.84, 0.72, 0.65}, {0.07, 0.06, 0.06}, {0.25, 0.17, 0.12}, {0.62, 0.33, 0.34}, {0.74, 0.72, 0.67}, {0.22, 0.21, 0.22}},  // Nessa
    {0.37,  0.32, 0.13,  1.0,  0.95, {0.76, 0.62, 0.54}, {0.5, 0.49, 0.46},  {0.38, 0.35, 0.22}, {0.55, 0.38, 0.36}, {0.33, 0.26, 0.19}, {0.17, 0.17, 0.16}},  // Ian
    {0.35,  0.3,  0.12,  0.95, 0.95, {0.72, 0.60, 0.53}, {0.2, 0.18, 0.16},  {0.3, 0.3, 0.3},    {0.5, 0.35, 0.33},  {0.08, 0.08, 0.09}, {0.78, 0.78, 0.76}},  // Niles
};
// clang-format on

const Build& buildOf(Who who) {
    // The enum's value is the row number and is not checked, so a person added to Who, or moved
    // within it, needs the same change in kBuilds.
    return kBuilds[static_cast<int>(who)];
}

// How an expression moves the features. Offsets are in head units; a negative y is up.
struct Expression {
    // This also sets the lower lid and the height of the brows, so opening the eyes wider raises
    // the brows even with both brow offsets at 0.
    double open;       // how far the upper lids are open
    // Above 0.02 this also draws the knot between the brows; of the moods below, that is Frown
    // alone.
    double browInner;  // vertical offset of the brows' inner ends
    double browOuter;  // ... and of their outer ends
    // Above the mouth's middle by more than 0.02, the corners bring smile lines on both sides.
    double corner;     // mouth corners (negative: up, a smile)
    // At 0 the opening and the teeth are skipped and just the closed lips are drawn.
    double mouthOpen;  // gap between the lips
    double mouthWidth;
    double teeth;  // 0..1: how much of the teeth shows in the gap
    double lift;   // the smirk: the right mouth corner and brow lifted further
};

// The values stand in the order of Expression's fields. A mood without a case falls through to the
// last return, where everything is 0: closed lids and a mouth of no width, so a new mood needs a
// case of its own.
Expression expressionOf(Mood mood) {
    switch (mood) {
        case Mood::Neutral:
            return {0.043, 0, 0, 0.0, 0, 0.19, 0, 0};
        case Mood::Smile:
            return {0.033, -0.012, -0.014, -0.052, 0.028, 0.25, 0.85, 0};
        case Mood::Frown:
            return {0.036, 0.032, -0.014, 0.032, 0, 0.175, 0, 0};
        case Mood::Surprise:
            return {0.072, -0.06, -0.045, 0.01, 0.085, 0.13, 0.2, 0};
        case Mood::Serious:
            return {0.036, 0.018, 0.006, 0.01, 0, 0.18, 0, 0};
        case Mood::Smirk:
            return {0.038, 0, -0.01, -0.005, 0, 0.2, 0, 0.045};
        case Mood::Pain:
            return {0.012, -0.035, 0.022, 0.022, 0.03, 0.22, 1, 0};
    }
    return {};
}

// Leaves the outline as the current path for the caller to fill or clip. The half width reaches
// the cheek value at y = -0.12, where the control points on both sides share that x and so keep
// the join smooth. The chin value shapes the curve as a control point, so the outline does not
// pass through it.
void headPath(cairo_t* cr, const Build& b) {
    // Down the right side to the chin, and up the left as its mirror.
    cairo_move_to(cr, 0, -0.52);
    cairo_curve_to(cr, 0.22, -0.53, b.cheek, -0.38, b.cheek, -0.12);
    cairo_curve_to(cr, b.cheek, 0.05, b.jaw + 0.02, 0.2, b.jaw, 0.3);
    cairo_curve_to(cr, b.jaw - 0.05, 0.42, b.chin + 0.06, 0.5, 0, 0.51);
    cairo_curve_to(cr, -(b.chin + 0.06), 0.5, -(b.jaw - 0.05), 0.42, -b.jaw, 0.3);
    cairo_curve_to(cr, -(b.jaw + 0.02), 0.2, -b.cheek, 0.05, -b.cheek, -0.12);
    cairo_curve_to(cr, -b.cheek, -0.38, -0.22, -0.53, 0, -0.52);
    cairo_close_path(cr);
}

void bodyPath(cairo_t* cr, const Build& b, double bottom) {
    const double sh = b.shoulders;
    cairo_move_to(cr, -0.16, 0.58);
    cairo_curve_to(cr, -0.3, 0.68, -sh + 0.12, 0.7, -sh, 0.92);
    cairo_curve_to(cr, -sh - 0.08, 1.2, -sh - 0.05, 2.0, -sh + 0.02, bottom);
    cairo_line_to(cr, sh - 0.02, bottom);
    cairo_curve_to(cr, sh + 0.05, 2.0, sh + 0.08, 1.2, sh, 0.92);
    cairo_curve_to(cr, sh - 0.12, 0.7, 0.3, 0.68, 0.16, 0.58);
    // Dipping under the throat, so no sliver of cloth crosses the neck.
    cairo_curve_to(cr, 0.1, 0.8, -0.1, 0.8, -0.16, 0.58);
    cairo_close_path(cr);
}

// Fills the current path with `base`, lit from the key light's side.
void fillLit(cairo_t* cr, const Colour& base, double light, double halfWidth) {
    // The sign of `light` picks the side: negative is lit from the left, and 0 counts as lit from
    // the right. The strength of the light plays no part in this gradient.
    const Colour bright = base.mix({1, 1, 1}, 0.12);
    const Colour dark = base.scaled(0.55);
    fillHorizontal(cr, -halfWidth, halfWidth, light < 0 ? bright : dark, light < 0 ? dark : bright);
}

// Dabs of near colours over the current clip: the brush marks of a painted face or coat.
void brushwork(cairo_t* cr, Rng& rng, const Colour& base, double x0, double y0, double x1,
               double y1, int count, double size, double spread) {
    // Each dab is a faint ellipse, so overlapping ones build up to uneven colour. A spread of 0.25
    // scales the base colour by 0.75 to 1.25. The save and restore around each dab keep its shift
    // and turn from adding to the next one's.
    for (int dab = 0; dab < count; ++dab) {
        const double x = rng.range(x0, x1);
        const double y = rng.range(y0, y1);
        const Colour colour = base.scaled(rng.range(1 - spread, 1 + spread)).withAlpha(0.14);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(-0.6, 0.6));
        fillEllipse(cr, 0, 0, size * rng.range(1.2, 2.4), size * rng.range(0.5, 0.9), colour);
        cairo_restore(cr);
    }
}

// Drawn before the body, which then covers the middle of it and leaves the hair showing at the
// neck and beside the shoulders. The strands that fall in front of the coat come later, from
// drawHair.
void drawBackHair(cairo_t* cr, Who who, const Build& b) {
    if (who != Who::Nessa) {
        return;
    }
    // Long hair falling behind the shoulders.
    cairo_move_to(cr, -0.4, -0.3);
    cairo_curve_to(cr, -0.36, -0.66, 0.36, -0.66, 0.4, -0.3);
    cairo_curve_to(cr, 0.5, 0.2, 0.5, 0.9, 0.66, 1.55);
    cairo_curve_to(cr, 0.4, 1.7, 0.1, 1.5, 0, 1.4);
    cairo_curve_to(cr, -0.1, 1.5, -0.4, 1.7, -0.66, 1.55);
    cairo_curve_to(cr, -0.5, 0.9, -0.5, 0.2, -0.4, -0.3);
    cairo_close_path(cr);
    fillVertical(cr, -0.6, 1.6, b.hair.mix({0.3, 0.25, 0.22}, 0.15), b.hair.scaled(0.6));
}

// Paints from back to front: neck, legs, coat, sleeves and hands, then what each person wears at
// the throat. The head comes afterwards and hides the upper end of the neck and collars, so these
// may start above the chin's lowest point.
void drawBody(cairo_t* cr, Who who, const Build& b, double light, bool fullLength) {
    // The coat of a full figure ends at 4.1, over legs that start at 3.6. Without legs it runs on
    // to 4.5, the same bottom that drawFigure notes for the figure's box.
    const double bottom = fullLength ? 4.1 : 4.5;
    // The neck, in shadow under the jaw.
    cairo_rectangle(cr, -0.13, 0.3, 0.26, 0.45);
    // The neck ends at 0.75 because the coat's neckline dips to 0.745 in the middle: (0.58 + 3 *
    // 0.8 + 3 * 0.8 + 0.58) / 8. A shorter neck would leave a hole above the cloth.
    fillVertical(cr, 0.3, 0.75, b.skin.scaled(0.55), b.skin.scaled(0.8));

    if (fullLength) {
        // Legs, then the coat's skirt over them, then the arms.
        for (int side : {-1, 1}) {
            polygonPath(
                cr,
                {{side * 0.08, 3.6}, {side * 0.42, 3.6}, {side * 0.36, 6.9}, {side * 0.16, 6.9}});
            setColour(cr, {0.07, 0.07, 0.08});
            cairo_fill(cr);
            // The shoes reach down to 7.03, just inside the 7.05 that drawFigure notes as the
            // bottom of a full figure.
            fillEllipse(cr, side * 0.3, 6.95, 0.2, 0.08, {0.04, 0.04, 0.04});
        }
    }
    bodyPath(cr, b, bottom);
    fillLit(cr, b.cloth, light, b.shoulders);
    cairo_save(cr);
    // The outline is built a second time, now as a clip, so that dabs near the edge do not spill
    // off the coat.
    bodyPath(cr, b, bottom);
    cairo_clip(cr);
    // The seed depends on the person alone, and the dabs lie in head units, so a coat keeps its
    // brush marks whatever the pose, mood or place of the figure.
    Rng rng(static_cast<std::uint32_t>(who) + 17);
    brushwork(cr, rng, b.cloth, -b.shoulders, 0.6, b.shoulders, bottom, 260, 0.06, 0.25);
    cairo_restore(cr);
    // Sleeves: a darker seam where each arm meets the body.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * (b.shoulders - 0.18), 1.15);
        cairo_curve_to(cr, side * (b.shoulders - 0.22), 1.8, side * (b.shoulders - 0.2), 2.6,
                       side * (b.shoulders - 0.16), 3.4);
        cairo_set_line_width(cr, 0.025);
        setColour(cr, b.cloth.scaled(0.45).withAlpha(0.8));
        cairo_stroke(cr);
        // Hands are drawn for a full figure alone, just below the sleeve seam that ends at 3.4.
        if (fullLength) {
            fillEllipse(cr, side * (b.shoulders - 0.02), 3.55, 0.1, 0.13, b.skin.scaled(0.7));
        }
    }

    // Each case layers its pieces from the inside out, since later shapes cover earlier ones.
    // William and Niles share the suit and differ in the tie's colour and the pocket square.
    switch (who) {
        case Who::William:
        case Who::Niles: {
            // Shirt in the jacket's V, the tie, the lapels.
            polygonPath(cr, {{-0.19, 0.6}, {0, 1.55}, {0.19, 0.6}});
            fillVertical(cr, 0.6, 1.5, b.under, b.under.scaled(0.7));
            const Colour tie = who == Who::William ? kAccent : Colour{0.1, 0.1, 0.1};
            polygonPath(cr,
                        {{-0.045, 0.72}, {0.045, 0.72}, {0.075, 1.45}, {0, 1.56}, {-0.075, 1.45}});
            // The tie covers the shirt, the knot covers the tie's upper end, and the collar points
            // and lapels then cover the edges of all three.
            fillHorizontal(cr, -0.08, 0.08, tie.scaled(1.1), tie.scaled(0.6));
            fillEllipse(cr, 0, 0.7, 0.055, 0.04, tie.scaled(0.8));
            for (int side : {-1, 1}) {
                // Collar points over the tie's knot.
                polygonPath(cr, {{side * 0.15, 0.58}, {side * 0.03, 0.74}, {side * 0.19, 0.7}});
                setColour(cr, b.under.mix({1, 1, 1}, 0.1));
                cairo_fill(cr);
                // Lapel.
                polygonPath(cr, {{side * 0.2, 0.6},
                                 {side * 0.02, 1.58},
                                 {side * 0.2, 1.35},
                                 {side * 0.36, 1.0},
                                 {side * 0.3, 0.66}});
                // The lapel on the side of the light is brightened and the other darkened: with
                // `light` at -1, side -1 gets 1.5 and side 1 gets 0.7. The collar and lapels of
                // the other two people choose their shade by the same test.
                setColour(cr, b.cloth.scaled(side == (light < 0 ? -1 : 1) ? 1.5 : 0.7));
                cairo_fill_preserve(cr);
                setColour(cr, b.cloth.scaled(0.4));
                cairo_set_line_width(cr, 0.012);
                cairo_stroke(cr);
            }
            // A pocket square on the left breast, the one flourish of a wealthy man.
            if (who == Who::William) {
                // Positive x is the viewer's right, which on a person facing the viewer is the
                // left breast.
                polygonPath(cr, {{0.5, 1.3}, {0.6, 1.22}, {0.66, 1.3}});
                setColour(cr, b.under.scaled(0.85));
                cairo_fill(cr);
            }
            break;
        }
        case Who::Nessa: {
            // A dark sweater at the throat, the coat's high collar standing around it.
            cairo_move_to(cr, -0.17, 0.6);
            // The sweater's edge dips to about 0.79 in the middle, a little below the coat's own
            // neckline, so a strip of cloth lies between it and the neck.
            cairo_curve_to(cr, -0.1, 0.85, 0.1, 0.85, 0.17, 0.6);
            cairo_line_to(cr, 0.2, 1.2);
            cairo_line_to(cr, -0.2, 1.2);
            cairo_close_path(cr);
            setColour(cr, b.under);
            cairo_fill(cr);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, side * 0.16, 0.5);
                // The collar starts at 0.5, level with the chin, and narrows down to a point at
                // 1.6, covering the sweater's sides.
                cairo_curve_to(cr, side * 0.3, 0.55, side * 0.4, 0.7, side * 0.42, 0.95);
                cairo_line_to(cr, side * 0.12, 1.6);
                cairo_line_to(cr, side * 0.2, 0.75);
                cairo_close_path(cr);
                setColour(cr, b.cloth.scaled(side == (light < 0 ? -1 : 1) ? 1.12 : 0.78));
                cairo_fill_preserve(cr);
                setColour(cr, b.cloth.scaled(0.5));
                cairo_set_line_width(cr, 0.01);
                cairo_stroke(cr);
            }
            for (int button = 0; button < 3; ++button) {
                // The buttons sit at 1.75, 2.2 and 2.65, off the middle line, where a coat that
                // laps over would have them.
                fillEllipse(cr, 0.16, 1.75 + 0.45 * button, 0.025, 0.025, b.cloth.scaled(0.45));
            }
            break;
        }
        case Who::Ian: {
            // A turtleneck to the chin, the tweed jacket's lapels.
            cairo_rectangle(cr, -0.16, 0.44, 0.32, 0.3);
            setColour(cr, b.under);
            cairo_fill(cr);
            // Overlaps the rectangle of the neck from 0.66 to 0.74 so that no gap shows between
            // the two pieces of the sweater.
            polygonPath(cr, {{-0.2, 0.66}, {0.2, 0.66}, {0.14, 1.6}, {-0.14, 1.6}});
            setColour(cr, b.under);
            cairo_fill(cr);
            for (int side : {-1, 1}) {
                polygonPath(cr, {{side * 0.22, 0.64},
                                 {side * 0.12, 1.7},
                                 {side * 0.28, 1.3},
                                 {side * 0.4, 0.95}});
                setColour(cr, b.cloth.scaled(side == (light < 0 ? -1 : 1) ? 1.25 : 0.7));
                cairo_fill(cr);
            }
            break;
        }
    }
}

// Drawn before the head, which covers the inner half of each ear. The ears take 0.3 of the shift
// that the features get, so a turn of 1 moves the eyes by 0.05 and the ears by 0.015, while the
// outline of the head stays put. That difference is what makes the face seem to turn.
void drawEars(cairo_t* cr, const Build& b, double dx) {
    for (int side : {-1, 1}) {
        const double x = side * (b.cheek - 0.005) + dx * 0.3;
        fillEllipse(cr, x, 0.0, 0.055, 0.11, b.skin.scaled(0.78));
        fillEllipse(cr, x + side * 0.01, 0.0, 0.028, 0.07, b.skin.scaled(0.55));
    }
}

void shadeHead(cairo_t* cr, const Build& b, double light, double dx) {
    // The outline is built once to be filled and again to be the clip, which holds the soft glows
    // inside the face. Here the size of `light` counts too: it moves the bright patch sideways by
    // 0.12 for each unit.
    headPath(cr, b);
    fillLit(cr, b.skin, light, b.cheek);
    cairo_save(cr);
    headPath(cr, b);
    cairo_clip(cr);
    // The lit cheek and forehead, the sockets, the cheekbones' shadow, the darker jaw.
    glow(cr, light * 0.12 + dx, -0.15, 0.3, 0.3, Colour{1, 0.95, 0.9, 0.16});
    for (int side : {-1, 1}) {
        // The sockets are darkened here, before drawEyes lays the eyeballs on top, so the shadow
        // stays around the eye and not on it.
        glow(cr, side * 0.16 + dx, -0.04, 0.13, 0.08, Colour{0.2, 0.1, 0.1, 0.35});
        glow(cr, side * 0.26 + dx, 0.16, 0.1, 0.14, b.skin.scaled(0.6).withAlpha(0.18));
    }
    glow(cr, dx, 0.46, 0.36, 0.12, b.skin.scaled(0.45).withAlpha(0.45));
    cairo_restore(cr);
}

// Builds each eye from the inside out: eyeball, iris, pupil, glint and lid shadow within a clip of
// the eye's shape, then the lash line, lower lid and crease over its edge. The lids follow the
// mood through `e.open`, and the build's eye size scales the whole shape.
void drawEyes(cairo_t* cr, const Figure& f, const Build& b, const Expression& e, double dx) {
    for (int side : {-1, 1}) {
        const double ex = side * 0.165 + dx;
        const double ey = -0.02;
        const double hw = 0.072 * b.eyeSize;
        // The height of control points, not of the lid itself: a curve of this kind rises to three
        // quarters of it. Neutral gives 0.043 * 1.3 = 0.056, so the lid's peak is about 0.042
        // above the eye's line, close to `open` itself.
        const double up = e.open * b.eyeSize * 1.3;
        // The floor of 0.012 keeps a nearly shut eye from becoming a bare line. Pain needs it, as
        // 0.012 * 0.55 is 0.0066; Neutral gives 0.024 and is not affected.
        const double down = std::max(0.012, e.open * 0.55) * b.eyeSize;
        // Used twice, since filling the eyeball consumes the path and the clip needs the same
        // shape again.
        const auto almond = [&] {
            cairo_move_to(cr, ex - hw, ey);
            cairo_curve_to(cr, ex - hw * 0.5, ey - up, ex + hw * 0.5, ey - up, ex + hw, ey - 0.004);
            cairo_curve_to(cr, ex + hw * 0.5, ey + down, ex - hw * 0.5, ey + down, ex - hw, ey);
            cairo_close_path(cr);
        };
        almond();
        setColour(cr, {0.76, 0.74, 0.7});
        cairo_fill(cr);
        cairo_save(cr);
        almond();
        cairo_clip(cr);
        // `ex` already holds the turn, so the iris shifts by 1.2 times `dx` and leads the eye a
        // little as the head turns. The gaze adds up to 0.03 sideways for each unit but just 0.012
        // up or down, as the eye is much wider than it is high.
        const double ix = ex + f.gazeX * 0.03 + dx * 0.2;
        const double iy = ey + f.gazeY * 0.012 - 0.004;
        // The iris is a full disc; the clip cuts it off at the lids, so it looks half covered when
        // the eye narrows.
        fillEllipse(cr, ix, iy, 0.034 * b.eyeSize, 0.034 * b.eyeSize, b.iris);
        fillEllipse(cr, ix, iy, 0.016 * b.eyeSize, 0.016 * b.eyeSize, {0.02, 0.02, 0.02});
        fillEllipse(cr, ix + 0.012, iy - 0.012, 0.007, 0.007, {0.95, 0.95, 0.92, 0.9});
        // The upper lid's shadow on the eyeball.
        cairo_rectangle(cr, ex - hw, ey - up, 2 * hw, up * 0.9);
        // The shadow fades to nothing at the eye's middle line, so the lower half of the eyeball
        // keeps its colour.
        fillVertical(cr, ey - up, ey, Colour{0.15, 0.08, 0.06, 0.55}, Colour{0.15, 0.08, 0.06, 0});
        // Ends the clip here, since the lashes and lid lines below run past the corners of the
        // eye.
        cairo_restore(cr);
        // Lash line, a faint lower lid and the crease above.
        cairo_move_to(cr, ex - hw * 1.05, ey + 0.002);
        // Has the same control heights as the upper edge of the almond, so the lash line stays on
        // the lid however far it opens. A change to one curve has to be made to the other.
        cairo_curve_to(cr, ex - hw * 0.5, ey - up, ex + hw * 0.5, ey - up, ex + hw * 1.08,
                       ey - 0.008);
        cairo_set_line_width(cr, f.who == Who::Nessa ? 0.017 : 0.012);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, {0.08, 0.05, 0.04, 0.95});
        cairo_stroke(cr);
        cairo_move_to(cr, ex - hw * 0.8, ey + down * 0.9);
        cairo_curve_to(cr, ex - hw * 0.3, ey + down * 1.4, ex + hw * 0.3, ey + down * 1.4,
                       ex + hw * 0.85, ey + down * 0.6);
        cairo_set_line_width(cr, 0.006);
        setColour(cr, b.skin.scaled(0.5).withAlpha(0.6));
        cairo_stroke(cr);
        // Measured from `up`, so the crease rises and falls with the lid and keeps its distance
        // from the lashes.
        cairo_move_to(cr, ex - hw * 0.8, ey - up - 0.02);
        cairo_curve_to(cr, ex - hw * 0.3, ey - up - 0.045, ex + hw * 0.4, ey - up - 0.045,
                       ex + hw * 0.95, ey - up - 0.01);
        cairo_set_line_width(cr, 0.007);
        setColour(cr, b.skin.scaled(0.55).withAlpha(0.5));
        cairo_stroke(cr);
        if (f.who == Who::Ian || f.mood == Mood::Pain) {
            // Tired bags under the eyes.
            cairo_move_to(cr, ex - hw * 0.7, ey + 0.05);
            cairo_curve_to(cr, ex - hw * 0.2, ey + 0.075, ex + hw * 0.3, ey + 0.075, ex + hw * 0.9,
                           ey + 0.045);
            cairo_set_line_width(cr, 0.007);
            setColour(cr, b.skin.scaled(0.45).withAlpha(0.6));
            cairo_stroke(cr);
        }
    }
}

// Each brow is one thick stroke with round ends, arched between an inner and an outer end that the
// mood moves separately. Lowering the inner end alone gives a frown, and raising it alone gives a
// pained look.
void drawBrows(cairo_t* cr, const Figure& f, const Build& b, const Expression& e, double dx) {
    const double thick = f.who == Who::Ian ? 0.042 : (f.who == Who::Nessa ? 0.022 : 0.03);
    const Colour colour =
        f.who == Who::Ian ? b.hair.scaled(0.8) : b.hair.mix({0.1, 0.08, 0.06}, 0.3);
    for (int side : {-1, 1}) {
        // The smirk lifts the brow on the viewer's right alone. The outer end takes all of this
        // and the inner end 0.3 of it: for Smirk, 0.0315 and about 0.0095 upwards.
        const double lift = side == 1 ? -e.lift * 0.7 : 0;
        // 0.043 is the Neutral opening, which leaves the brows at -0.118. Surprise opens to 0.072
        // and so lifts them to about -0.135, before its own brow offsets raise them further.
        const double base = -0.118 - (e.open - 0.043) * 0.6;
        const double ix = side * 0.06 + dx;
        const double ox = side * 0.26 + dx;
        const double iy = base + e.browInner + lift * 0.3;
        const double oy = base + 0.01 + e.browOuter + lift;
        cairo_move_to(cr, ix, iy);
        cairo_curve_to(cr, ix + side * 0.07, iy - 0.035, ox - side * 0.07, oy - 0.04, ox, oy);
        cairo_set_line_width(cr, thick);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, colour.withAlpha(0.92));
        cairo_stroke(cr);
        // Serious, at 0.018, stays just under this limit, so its brows come down without the
        // crease between them.
        if (e.browInner > 0.02) {
            // The knot between drawn-down brows.
            strokeLine(cr, side * 0.03 + dx, base + 0.01, side * 0.04 + dx, base + 0.06, 0.006,
                       b.skin.scaled(0.5).withAlpha(0.7));
        }
    }
}

// The head is seen from the front, so the bridge of the nose shows just as a soft shadow on the
// side away from the light, with a highlight at the tip and both nostrils below.
void drawNose(cairo_t* cr, const Build& b, double light, double dx) {
    // The shadow's distance from the middle grows with the light's size: at -1 it starts 0.035 to
    // the right, and at 0 it runs straight down the middle.
    const double shadowSide = -light;
    cairo_move_to(cr, dx + shadowSide * 0.035, -0.03);
    cairo_curve_to(cr, dx + shadowSide * 0.045, 0.04, dx + shadowSide * 0.05, 0.09,
                   dx + shadowSide * 0.055, 0.13);
    cairo_set_line_width(cr, 0.03);
    setColour(cr, b.skin.scaled(0.55).withAlpha(0.35));
    cairo_stroke(cr);
    glow(cr, dx + 0.005, 0.13, 0.045, 0.035, Colour{1, 0.92, 0.86, 0.18});
    for (int side : {-1, 1}) {
        fillEllipse(cr, dx + side * 0.03, 0.158, 0.018, 0.01, b.skin.scaled(0.3).withAlpha(0.85));
        cairo_move_to(cr, dx + side * 0.055, 0.125);
        cairo_curve_to(cr, dx + side * 0.07, 0.14, dx + side * 0.065, 0.16, dx + side * 0.04,
                       0.165);
        cairo_set_line_width(cr, 0.008);
        setColour(cr, b.skin.scaled(0.45).withAlpha(0.7));
        cairo_stroke(cr);
    }
}

// The corners and the middle of the mouth are placed separately: the corners move with the mood,
// while the middle stays near `cy` and parts by the gap. Smile puts the corners at 0.255 - 0.052 =
// 0.203, above the middle, so each curve drawn between them bends into a smile.
void drawMouth(cairo_t* cr, const Build& b, const Expression& e, double dx) {
    const double cy = 0.255;
    const double hw = e.mouthWidth / 2;
    const double leftY = cy + e.corner;
    // Subtracting the lift raises the right corner alone. Smirk has the left corner at 0.25 and
    // the right at 0.205.
    const double rightY = cy + e.corner - e.lift;
    const double gap = e.mouthOpen;
    const double lx = dx - hw;
    const double rx = dx + hw;
    // The opening, then the teeth, then the lips around it.
    if (gap > 0) {
        cairo_move_to(cr, lx, leftY);
        cairo_curve_to(cr, dx - hw * 0.5, cy - 0.01 - gap * 0.3, dx + hw * 0.5,
                       cy - 0.01 - gap * 0.3, rx, rightY);
        cairo_curve_to(cr, dx + hw * 0.5, cy + gap * 1.2, dx - hw * 0.5, cy + gap * 1.2, lx, leftY);
        cairo_close_path(cr);
        setColour(cr, {0.12, 0.04, 0.04});
        // Keeps the path, which becomes the clip for the teeth.
        cairo_fill_preserve(cr);
        if (e.teeth > 0) {
            cairo_save(cr);
            cairo_clip(cr);
            // The rectangle starts above the opening and is cut to its shape by the clip, so just
            // its lower edge matters. For Smile that is 0.028 * 0.45 * 0.85, about 0.011 below the
            // mouth's middle.
            cairo_rectangle(cr, lx, cy - 0.05, 2 * hw, 0.05 + gap * 0.45 * e.teeth);
            setColour(cr, {0.78, 0.76, 0.7});
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Without teeth the preserved path would still be there, and would be filled again in the
        // colour of the upper lip.
        cairo_new_path(cr);
    }
    // Upper lip.
    cairo_move_to(cr, lx, leftY);
    // Goes to the right corner along the lip's lower edge, then back along the upper edge in two
    // curves. These meet at the middle slightly lower than their control points, which makes the
    // dip in the lip. Both edges rise with the gap, so the lip keeps its thickness.
    cairo_curve_to(cr, dx - hw * 0.5, cy - 0.012 - gap * 0.3, dx + hw * 0.5, cy - 0.012 - gap * 0.3,
                   rx, rightY);
    cairo_curve_to(cr, dx + hw * 0.4, cy - 0.03 - gap * 0.3, dx + 0.02, cy - 0.04 - gap * 0.3, dx,
                   cy - 0.03 - gap * 0.3);
    cairo_curve_to(cr, dx - 0.02, cy - 0.04 - gap * 0.3, dx - hw * 0.4, cy - 0.03 - gap * 0.3, lx,
                   leftY);
    cairo_close_path(cr);
    setColour(cr, b.lips.scaled(0.75));
    cairo_fill(cr);
    // Lower lip.
    const double lowTop = cy + gap * 1.1;
    // Starts 0.01 inside the corners, so the upper lip reaches further out. The gap pushes this
    // lip down by more than it raises the upper one, 1.1 against 0.3, much as a jaw drops.
    cairo_move_to(cr, lx + 0.01, leftY + 0.004);
    cairo_curve_to(cr, dx - hw * 0.5, lowTop + 0.002, dx + hw * 0.5, lowTop + 0.002, rx - 0.01,
                   rightY + 0.004);
    cairo_curve_to(cr, dx + hw * 0.5, lowTop + 0.045, dx - hw * 0.5, lowTop + 0.045, lx + 0.01,
                   leftY + 0.004);
    cairo_close_path(cr);
    setColour(cr, b.lips);
    cairo_fill(cr);
    glow(cr, dx, lowTop + 0.02, hw * 0.5, 0.012, Colour{1, 0.9, 0.88, 0.25});
    // The line where the lips meet, strongest at the corners.
    cairo_move_to(cr, lx - 0.005, leftY);
    cairo_curve_to(cr, dx - hw * 0.5, cy - 0.004 + gap * 0.2, dx + hw * 0.5, cy - 0.004 + gap * 0.2,
                   rx + 0.005, rightY);
    cairo_set_line_width(cr, 0.009);
    setColour(cr, {0.2, 0.08, 0.07, 0.85});
    cairo_stroke(cr);
    // Shadow under the lower lip, and smile lines for a smile.
    glow(cr, dx, lowTop + 0.07, hw * 0.6, 0.02, b.skin.scaled(0.4).withAlpha(0.4));
    // Smile passes the first test and gets a line on both sides. Smirk has corners at just -0.005
    // and passes by its lift, so the check inside the loop skips the left side and a single line
    // appears beside the raised corner.
    if (e.corner < -0.02 || e.lift > 0) {
        for (int side : {-1, 1}) {
            if (side == -1 && e.corner >= -0.02) {
                continue;
            }
            const double cornerY = side == -1 ? leftY : rightY;
            cairo_move_to(cr, dx + side * 0.075, 0.14);
            // Runs from beside the nostril, around the outside of the mouth, to just below the
            // corner, and so moves with the corner's height and the mouth's width.
            cairo_curve_to(cr, dx + side * (hw + 0.05), 0.17, dx + side * (hw + 0.035),
                           cornerY - 0.01, dx + side * (hw + 0.02), cornerY + 0.02);
            cairo_set_line_width(cr, 0.01);
            setColour(cr, b.skin.scaled(0.5).withAlpha(0.5));
            cairo_stroke(cr);
        }
    }
}

// Draws the hair in front of the head, with its outline taken from fixed numbers and not from the
// build's cheek or jaw; a change to a person's head there may need new numbers here. The hair does
// not shift with the turn either, just as the outline of the head does not. The seed varies the
// fine strands and bristles, not the shapes.
void drawHair(cairo_t* cr, const Figure& f, const Build& b, std::uint32_t seed) {
    Rng rng(seed);
    switch (f.who) {
        case Who::William: {
            // Neat and short, parted on his right, combed across.
            cairo_move_to(cr, -0.36, -0.06);
            // Goes over the crown from one temple to the other, then back along the hairline
            // across the forehead. The crown at -0.6 stands above the skull's -0.52, which gives
            // the hair its thickness.
            cairo_curve_to(cr, -0.4, -0.36, -0.3, -0.6, 0.0, -0.6);
            cairo_curve_to(cr, 0.28, -0.6, 0.4, -0.4, 0.365, -0.08);
            cairo_curve_to(cr, 0.33, -0.2, 0.25, -0.32, 0.1, -0.34);
            cairo_curve_to(cr, -0.02, -0.36, -0.18, -0.34, -0.3, -0.26);
            cairo_curve_to(cr, -0.33, -0.2, -0.34, -0.12, -0.36, -0.06);
            cairo_close_path(cr);
            fillVertical(cr, -0.6, -0.1, b.hair.mix({0.5, 0.45, 0.4}, 0.12), b.hair.scaled(0.7));
            // A dark line for the parting; negative x is the viewer's left, and so his right.
            strokeLine(cr, -0.14, -0.35, -0.16, -0.57, 0.01, b.hair.scaled(0.4));
            for (int stroke = 0; stroke < 9; ++stroke) {
                // Runs from 0 to 1 over the nine strokes, spreading them evenly from the crown
                // down towards the hairline.
                const double t = stroke / 8.0;
                cairo_move_to(cr, -0.13, -0.55 + t * 0.18);
                cairo_curve_to(cr, 0.0, -0.6 + t * 0.2, 0.2, -0.56 + t * 0.2, 0.33,
                               -0.38 + t * 0.22);
                cairo_set_line_width(cr, 0.006);
                setColour(cr, Colour{0.55, 0.5, 0.45, 0.12 + 0.1 * rng.unit()});
                cairo_stroke(cr);
            }
            break;
        }
        case Who::Nessa: {
            // A centre parting, and long curtains of hair falling past the cheeks.
            cairo_move_to(cr, -0.37, 0.05);
            // The cap of hair: up over the crown, then back in two curves that meet at -0.4 in the
            // middle, so the forehead shows below the parting.
            cairo_curve_to(cr, -0.42, -0.45, -0.2, -0.6, 0.0, -0.6);
            cairo_curve_to(cr, 0.2, -0.6, 0.42, -0.45, 0.37, 0.05);
            cairo_curve_to(cr, 0.32, -0.15, 0.2, -0.36, 0.02, -0.4);
            cairo_curve_to(cr, -0.2, -0.36, -0.32, -0.15, -0.37, 0.05);
            cairo_close_path(cr);
            fillVertical(cr, -0.6, 0.05, b.hair.mix({0.4, 0.35, 0.32}, 0.15), b.hair);
            for (int side : {-1, 1}) {
                const double s = side;
                // The curtain starts at -0.25, under the edge of the cap, so no skin shows between
                // them. It is drawn after the body and so falls over the coat, down to about 1.2.
                cairo_move_to(cr, s * 0.3, -0.25);
                cairo_curve_to(cr, s * 0.36, 0.1, s * 0.31, 0.5, s * 0.36, 1.05);
                cairo_curve_to(cr, s * 0.45, 1.2, s * 0.55, 1.15, s * 0.6, 1.1);
                cairo_curve_to(cr, s * 0.5, 0.6, s * 0.48, 0.1, s * 0.4, -0.3);
                cairo_close_path(cr);
                fillVertical(cr, -0.3, 1.2, b.hair, b.hair.scaled(0.7));
                for (int strand = 0; strand < 6; ++strand) {
                    // Steps outwards by 0.04 a strand, from 0.33 to 0.53, with up to 0.01 added at
                    // random so the strands are not evenly spaced.
                    const double x = s * (0.33 + 0.04 * strand + 0.01 * rng.unit());
                    cairo_move_to(cr, x, -0.2 + 0.02 * strand);
                    cairo_curve_to(cr, x + s * 0.03, 0.3, x - s * 0.02, 0.7, x + s * 0.04,
                                   1.05 + 0.03 * rng.unit());
                    cairo_set_line_width(cr, 0.006);
                    setColour(cr, Colour{0.45, 0.4, 0.38, 0.12 + 0.1 * rng.unit()});
                    cairo_stroke(cr);
                }
            }
            break;
        }
        case Who::Ian: {
            // Receding grey hair over the ears, a full beard and moustache.
            for (int side : {-1, 1}) {
                const double s = side;
                cairo_move_to(cr, s * 0.33, -0.34);
                cairo_curve_to(cr, s * 0.42, -0.2, s * 0.42, 0.0, s * 0.37, 0.08);
                cairo_line_to(cr, s * 0.33, -0.02);
                cairo_curve_to(cr, s * 0.34, -0.15, s * 0.31, -0.26, s * 0.26, -0.36);
                cairo_close_path(cr);
                setColour(cr, b.hair);
                cairo_fill(cr);
            }
            cairo_move_to(cr, -0.3, -0.36);
            cairo_curve_to(cr, -0.22, -0.56, 0.22, -0.56, 0.3, -0.36);
            cairo_curve_to(cr, 0.15, -0.46, -0.15, -0.46, -0.3, -0.36);
            // Partly transparent, so the scalp shows through the thin hair on the crown.
            setColour(cr, b.hair.withAlpha(0.55));
            cairo_fill(cr);
            // The beard, leaving the lips to show through.
            cairo_move_to(cr, -0.35, 0.04);
            cairo_curve_to(cr, -0.36, 0.35, -0.2, 0.6, 0.0, 0.62);
            cairo_curve_to(cr, 0.2, 0.6, 0.36, 0.35, 0.35, 0.04);
            cairo_curve_to(cr, 0.3, 0.12, 0.22, 0.16, 0.13, 0.22);
            // The upper edge of the beard dips to about 0.30 under the mouth, which leaves room
            // for closed lips. An open mouth reaches lower, and for that drawFigure paints Ian's
            // mouth after his beard.
            cairo_curve_to(cr, 0.12, 0.33, -0.12, 0.33, -0.13, 0.22);
            cairo_curve_to(cr, -0.22, 0.16, -0.3, 0.12, -0.36, 0.0);
            cairo_close_path(cr);
            fillVertical(cr, 0.0, 0.62, b.hair.scaled(0.8), b.hair.scaled(0.5));
            // Moustache over the upper lip.
            cairo_move_to(cr, -0.14, 0.25);
            cairo_curve_to(cr, -0.1, 0.17, -0.03, 0.17, 0.0, 0.19);
            cairo_curve_to(cr, 0.03, 0.17, 0.1, 0.17, 0.14, 0.25);
            cairo_curve_to(cr, 0.08, 0.235, 0.03, 0.24, 0.0, 0.245);
            cairo_curve_to(cr, -0.03, 0.24, -0.08, 0.235, -0.14, 0.25);
            cairo_close_path(cr);
            setColour(cr, b.hair.scaled(0.9));
            cairo_fill(cr);
            for (int hair = 0; hair < 260; ++hair) {
                const double x = rng.range(-0.32, 0.32);
                // Scaled down towards the sides, where the jaw is higher: at x = 0.32 the lowest
                // hair starts at 0.56 * 0.904, about 0.51.
                const double y = rng.range(0.08, 0.56) * (1 - 0.3 * std::abs(x));
                // Skips hairs that would start on the mouth, so fewer than 260 may be drawn.
                if (y < 0.33 && std::abs(x) < 0.14) {
                    continue;
                }
                strokeLine(
                    cr, x, y, x + rng.range(-0.012, 0.012), y + 0.045, 0.005,
                    (rng.unit() < 0.5 ? b.hair.scaled(1.25) : b.hair.scaled(0.55)).withAlpha(0.5));
            }
            break;
        }
        case Who::Niles: {
            // Balding: a tuft over each ear.
            for (int side : {-1, 1}) {
                const double s = side;
                cairo_move_to(cr, s * 0.36, -0.05);
                cairo_curve_to(cr, s * 0.38, -0.3, s * 0.33, -0.4, s * 0.25, -0.42);
                cairo_line_to(cr, s * 0.28, -0.1);
                cairo_close_path(cr);
            }
            // Both tufts are closed shapes in one path and are filled together.
            setColour(cr, b.hair);
            cairo_fill(cr);
            break;
        }
    }
}

// Ian and Niles alone have these lines. They are drawn straight after the skin, so the eyes, brows
// and hair lie over them where they meet.
void drawWrinkles(cairo_t* cr, const Figure& f, const Build& b, double dx) {
    if (f.who != Who::Ian && f.who != Who::Niles) {
        return;
    }
    for (int line = 0; line < 3; ++line) {
        const double y = -0.3 + 0.045 * line;
        cairo_move_to(cr, dx - 0.16, y);
        cairo_curve_to(cr, dx - 0.05, y - 0.02, dx + 0.05, y - 0.02, dx + 0.16, y);
        cairo_set_line_width(cr, 0.006);
        setColour(cr, b.skin.scaled(0.55).withAlpha(0.45));
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        for (int line = 0; line < 3; ++line) {
            const double x = dx + side * 0.255;
            // Three short lines fan out from the eye's outer corner. They start 0.02 apart and end
            // 0.035 apart: the upper one rises from -0.04 to -0.065, while the lower one falls
            // from 0 to 0.005.
            strokeLine(cr, x, -0.02 + 0.02 * (line - 1), x + side * 0.05,
                       -0.03 + 0.035 * (line - 1), 0.005, b.skin.scaled(0.5).withAlpha(0.5));
        }
    }
}

void drawGlasses(cairo_t* cr, double dx) {
    const Colour frame{0.1, 0.09, 0.08, 0.95};
    for (int side : {-1, 1}) {
        const double ex = side * 0.165 + dx;
        // Centred on the eyes of drawEyes, whose 0.165 is repeated here; moving the eyes there
        // means moving the lenses too.
        ellipsePath(cr, ex, -0.015, 0.1, 0.075);
        setColour(cr, Colour{0.8, 0.85, 0.9, 0.08});
        cairo_fill_preserve(cr);
        setColour(cr, frame);
        cairo_set_line_width(cr, 0.014);
        cairo_stroke(cr);
        strokeLine(cr, ex - 0.05, -0.06, ex - 0.015, -0.02, 0.01, Colour{1, 1, 1, 0.25});
        // The arm runs from the lens's outer edge to the side of the head. Its far end takes 0.3
        // of the turn, as the ears do, so it stays at the ear when the lenses shift.
        strokeLine(cr, ex + side * 0.1, -0.03, side * 0.36 + dx * 0.3, -0.05, 0.012, frame);
    }
    cairo_move_to(cr, dx - 0.065, -0.02);
    // The bridge spans -0.065 to 0.065, which is where the inner edges of the lenses lie: 0.165 -
    // 0.1.
    cairo_curve_to(cr, dx - 0.03, -0.05, dx + 0.03, -0.05, dx + 0.065, -0.02);
    cairo_set_line_width(cr, 0.012);
    setColour(cr, frame);
    cairo_stroke(cr);
}

}  // namespace

// Sets up the head units and then paints from back to front, so the order of the calls decides
// what covers what. Line widths are in head units as well and grow with the figure. The one save
// and restore pair hands the caller's transform and pen settings back unchanged.
void drawFigure(cairo_t* cr, const Figure& f) {
    const Build& b = buildOf(f.who);
    const Expression e = expressionOf(f.mood);
    // The sideways shift of the features for a turn of the head: a turn of 1 moves them by 0.05 of
    // the head's height.
    const double dx = f.turn * 0.05;
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    cairo_rotate(cr, f.tilt * M_PI / 180);
    // Scaling comes last, so the position is in the caller's units and the tilt turns the figure
    // about the middle of its head. A size of 100 makes the head 100 of the caller's units tall.
    cairo_scale(cr, f.size, f.size);
    // The hair and the ears reach a little beyond the face; the body runs to its bottom.
    noteDrawn(cr, Feature::Face, -b.cheek - 0.08, -0.62, b.cheek + 0.08, 0.55);
    // Has to come after the transform, as noteDrawn takes the box in the current user space. It
    // begins at 0.55, where the face's box ends, so the two can be checked apart.
    noteDrawn(cr, Feature::Figure, -b.shoulders - 0.1, 0.55, b.shoulders + 0.1,
              f.fullLength ? 7.05 : 4.5);
    drawBackHair(cr, f.who, b);
    drawBody(cr, f.who, b, f.light, f.fullLength);
    drawEars(cr, b, dx);
    shadeHead(cr, b, f.light, dx);
    drawWrinkles(cr, f, b, dx);
    drawEyes(cr, f, b, e, dx);
    drawBrows(cr, f, b, e, dx);
    drawNose(cr, b, f.light, dx);
    if (f.who == Who::Ian) {
        // The beard goes under the mouth and the glasses over everything. For the others the hair
        // comes last, so that Nessa's curtains fall over her cheeks.
        drawHair(cr, f, b, seedOf(describe(f)));
        drawMouth(cr, b, e, dx);
        drawGlasses(cr, dx);
    } else {
        drawMouth(cr, b, e, dx);
        drawHair(cr, f, b, seedOf(describe(f)));
    }
    cairo_restore(cr);
}

// Like the two below, gives the plain colour from the person's row, before light or brushwork
// changes it.
Colour skinOf(Who who) {
    return buildOf(who).skin;
}

Colour clothOf(Who who) {
    return buildOf(who).cloth;
}

// For Nessa and Ian this is the sweater's colour, as they wear no shirt.
Colour shirtOf(Who who) {
    return buildOf(who).under;
}

// The text also seeds the loose strands of hair, so changing its wording or the order of its parts
// redraws them. Equal figures give equal text and the same hair. Numbers are written with the
// stream's usual six significant digits, so figures that differ by less than that share a
// description.
std::string describe(const Figure& f) {
    std::ostringstream out;
    out << "figure " << static_cast<int>(f.who) << " mood " << static_cast<int>(f.mood) << " at "
        << f.x << "," << f.y << " size " << f.size << " tilt " << f.tilt << " turn " << f.turn
        << " gaze " << f.gazeX << "," << f.gazeY << " light " << f.light
        << (f.fullLength ? " full" : "");
    return out.str();
}

}  // namespace assetgen::paint
