#pragma once
// A butterfly seen from above, its wings open by a fraction: a wing beat is a run of pictures
// from open to closed. Its head points to the left at angle 0.

#include <cairo.h>

#include "tools/assetgen/paint/palette.hpp"

namespace assetgen::paint {

struct Wings {
    Colour colour;  // the wings' ground
    Colour border;  // their edges and veins
    Colour spots;   // the dots along the edges
    bool paper;     // printed paper, not a living wing: ink lines and a red line across
};

inline constexpr Wings kMonarchWings{
    {0.80, 0.43, 0.12}, {0.05, 0.04, 0.04}, {0.92, 0.9, 0.85}, false};
// The money butterfly's wings are the paper of the map, tinted like an old banknote.
inline constexpr Wings kMoneyWings{{0.70, 0.72, 0.56}, {0.16, 0.2, 0.14}, {0.85, 0.84, 0.7}, true};

struct ButterflyPose {
    double x, y;    // centre
    double span;    // from wing tip to wing tip, open
    double length;  // of the body
    double open;    // 0 closed (the wings edge-on) to 1 spread flat
    double angle;   // degrees, clockwise; 0 has the head to the left
};

void drawButterfly(cairo_t* cr, const ButterflyPose& pose, const Wings& wings);

}  // namespace assetgen::paint
