/*
 * Looks a picture's size up in a table compiled into the program, so no image file is opened. The
 * search goes row by row for exactly the same path; a path without a row gives nothing.
 */
#include "game/picture_sizes.hpp"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

struct PictureRow {
    std::string_view path;
    int width, height;
};

// Made at build time from the generator's catalogue (assetgen --picture-sizes).
constexpr PictureRow kPictures[] = {
#include "picture_sizes.inc"
};

}  // namespace

std::optional<engine::Size> pictureSize(const std::string& path) {
    const auto* row = std::find_if(std::begin(kPictures), std::end(kPictures),
                                   [&](const PictureRow& r) { return r.path == path; });
    if (row == std::end(kPictures)) return std::nullopt;
    return engine::Size{static_cast<double>(row->width), static_cast<double>(row->height)};
}

}  // namespace game
