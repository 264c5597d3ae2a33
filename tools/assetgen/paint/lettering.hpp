#pragma once
// Words on pictures: the menus' buttons and captions, titles and credits, in one serif face.

#include <string>

#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/palette.hpp"

namespace assetgen::paint {

inline constexpr const char* kFace = "DejaVu Serif";

struct Words {
    std::string text;
    double size = 30;  // wanted size in pixels; shrunk to fit the width given
    bool bold = false;
    bool italic = false;
    Colour colour = kBone;
};

// Draws `words` centred on (cx, baseline) and no wider than maxWidth, with a soft dark halo so
// they read on any background. Returns the size actually used.
double drawCentred(Canvas& canvas, const Words& words, double cx, double baseline, double maxWidth);
// The same on any drawing context (a film's frame, say).
double drawCentred(cairo_t* cr, const Words& words, double cx, double baseline, double maxWidth);

// Leaves the outline of `words`, placed as drawCentred would, as cairo's current path.
void textPath(Canvas& canvas, const Words& words, double cx, double baseline, double maxWidth);

// A button or caption: the words on a smudged dark plate with a thin accent rule beneath,
// filling the whole canvas, which stays transparent around the plate.
void drawButton(Canvas& canvas, const std::string& text, bool warning = false);

}  // namespace assetgen::paint
