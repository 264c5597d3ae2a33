#pragma once
// The figure painter: the game's people, each recognisable by build, hair and clothes, with an
// expression as a parameter rather than a drawing of its own.

#include <cairo.h>

#include <string>

#include "tools/assetgen/paint/palette.hpp"

namespace assetgen::paint {

enum class Who {
    William,  // wealthy and sure of himself: dark suit, red tie, neat side-parted hair
    Nessa,    // the young guide: long dark hair, pale coat
    Ian,      // the author: older, grey, glasses and a full beard, tweed
    Niles,    // the household's man in the background: waistcoat, balding
};

enum class Mood { Neutral, Smile, Frown, Surprise, Serious, Smirk, Pain };

struct Figure {
    Who who = Who::William;
    Mood mood = Mood::Neutral;
    double x = 512;  // centre of the head on the picture
    double y = 260;
    double size = 240;  // head height in pixels; the body is drawn below to the picture's edge
    double tilt = 0;    // degrees, clockwise
    double turn = 0;    // -1..1: the face turned towards the picture's left or right
    double gazeX = 0;   // -1..1: where the eyes look
    double gazeY = 0;
    double light = -1;        // side of the key light: -1 left, 1 right
    bool fullLength = false;  // legs and feet too, for a figure seen from afar
};

void drawFigure(cairo_t* cr, const Figure& figure);

// A person's colours, for the parts of them a picture draws on its own (a hand, a sleeve).
Colour skinOf(Who who);
Colour clothOf(Who who);
Colour shirtOf(Who who);

std::string describe(const Figure& figure);  // for fingerprints

}  // namespace assetgen::paint
