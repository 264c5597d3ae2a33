#pragma once
// What a picture drew where that a caption must not cover: each face, figure, plaque and opening
// is noted as it is drawn, as a box on the picture, so that a check can hold the picture's own
// record against the text places its scenes show words at.

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen::paint {

enum class Feature { Face, Figure, Plaque, Opening };

struct Drawn {
    Feature feature;
    double left, top, right, bottom;  // on the picture, in pixels

    bool overlaps(double l, double t, double r, double b) const {
        return left < r && l < right && top < b && t < bottom;
    }
};

// Notes a box given in `cr`'s current user space (its transform applied) on the record of the
// canvas `cr` draws on; nothing when `cr` draws on a surface of no canvas.
void noteDrawn(cairo_t* cr, Feature feature, double x0, double y0, double x1, double y1);

// The record's home on a canvas's surface (see Canvas).
const cairo_user_data_key_t* drawnKey();

std::string nameOf(Feature feature);

}  // namespace assetgen::paint
