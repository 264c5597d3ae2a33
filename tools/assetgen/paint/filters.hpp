#pragma once
// The painter's look, applied to whole pictures: soft focus, drifting mist, the brushwork of a
// Kuwahara filter, the cold desaturated grade that spares the accent red, a vignette and grain.

#include <cstdint>

#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/palette.hpp"

namespace assetgen::paint {

// Three box blurs of the given radius: close to a Gaussian. Works on alpha too.
void blur(Canvas& canvas, int radius);

struct Mist {
    double density = 0.35;  // at its thickest, 0..1
    double top = 0.3;       // from this height (0 top, 1 bottom) ...
    double bottom = 1.0;    // ... to this one the mist thickens
    double scale = 1;       // size of its wisps
    Colour colour = kFog;
};
void addMist(Canvas& canvas, const Mist& mist, std::uint32_t seed);

struct Look {
    int brush = 3;             // Kuwahara radius; 0 leaves the strokes alone
    double desaturate = 0.55;  // 0 keeps the colours, 1 is grey (the accent red is spared)
    double contrast = 1.12;
    double vignette = 0.55;
    double grain = 0.05;
    Colour shadowTint{0.86, 0.95, 1.0};  // multiplies the dark tones: a cold night
    Colour lightTint{1.0, 0.98, 0.92};   // multiplies the light tones
};
// The last step of every full-screen picture.
void finish(Canvas& canvas, const Look& look, std::uint32_t seed);

}  // namespace assetgen::paint
