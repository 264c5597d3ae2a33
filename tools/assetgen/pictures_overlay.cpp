// The briefcase, its strip and arrows, the items and the morning's response icons.

#include "tools/assetgen/pictures.hpp"

namespace assetgen {

std::vector<Picture> overlayPictures() {
    return {};
}

}  // namespace assetgen
