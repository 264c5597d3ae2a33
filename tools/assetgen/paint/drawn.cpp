/*
 * Keeps a record of boxes for each surface that has one. The record is a vector hung on the cairo
 * surface under one shared key, so noteDrawn finds it from the drawing context alone. Each box is
 * turned into device pixels, cut to the clip and stored if any area is left.
 */
#include "tools/assetgen/paint/drawn.hpp"

#include <algorithm>
#include <array>

namespace assetgen::paint {

// cairo tells keys apart by address, so setter and getter must both use this one static object.
const cairo_user_data_key_t* drawnKey() {
    static const cairo_user_data_key_t key{};
    return &key;
}

void noteDrawn(cairo_t* cr, Feature feature, double x0, double y0, double x1, double y1) {
    auto* record = static_cast<std::vector<Drawn>*>(
        cairo_surface_get_user_data(cairo_get_target(cr), drawnKey()));
    if (!record) return;
    // A turned box: the upright box around its four corners.
    std::array<double, 4> xs{x0, x1, x0, x1};
    // Pairs with xs to give (x0, y0), (x1, y0), (x0, y1), (x1, y1).
    std::array<double, 4> ys{y0, y0, y1, y1};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
    }
    const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
    const auto [top, bottom] = std::minmax_element(ys.begin(), ys.end());
    // Only what the clip lets through is drawn (a figure behind a table, say).
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_save(cr);
    // Clip extents come back in user space; the identity matrix makes them device pixels, like the
    // corners.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    cairo_restore(cr);
    const Drawn box{feature, std::max(clipLeft, *left), std::max(clipTop, *top),
                    std::min(clipRight, *right), std::min(clipBottom, *bottom)};
    if (box.left < box.right && box.top < box.bottom) record->push_back(box);
}

std::string nameOf(Feature feature) {
    switch (feature) {
        case Feature::Face:
            return "face";
        case Feature::Figure:
            return "figure";
        case Feature::Plaque:
            return "plaque";
        case Feature::Opening:
            return "opening";
    }
    return "feature";
}

}  // namespace assetgen::paint
