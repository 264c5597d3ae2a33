#pragma once
// Words on pictures: the menus' buttons and captions, titles and credits, in one serif face.

#include <string>
#include <vector>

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

// Words drawn as drawCentred draws them, frame after frame in colours of their own (a title
// that fades in and out): the halo's strokes, most of the cost, are laid out once, as masks of
// a `width` x `height` frame, and laid with each frame's colour to the same pixels.
class HaloedWords {
  public:
    HaloedWords(const Words& words, double cx, double baseline, double maxWidth, int width,
                int height);
    ~HaloedWords();
    HaloedWords(const HaloedWords&) = delete;
    HaloedWords& operator=(const HaloedWords&) = delete;

    // As drawCentred(cr, the words in `colour`, ...).
    void draw(cairo_t* cr, const Colour& colour) const;

  private:
    Words words_;
    double cx_, baseline_, maxWidth_;
    std::vector<cairo_surface_t*> rings_;  // the widest first, as drawCentred strokes them
};

// Leaves the outline of `words`, placed as drawCentred would, as cairo's current path.
void textPath(Canvas& canvas, const Words& words, double cx, double baseline, double maxWidth);

// A button or caption: the words on a smudged dark plate with a thin accent rule beneath,
// filling the whole canvas, which stays transparent around the plate.
void drawButton(Canvas& canvas, const std::string& text, bool warning = false);

}  // namespace assetgen::paint
