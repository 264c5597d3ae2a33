// The slides' full-screen pictures: each a row naming its setting and who is in it.

#include "tools/assetgen/pictures.hpp"

namespace assetgen {

std::vector<Picture> storyPictures() {
    return {};
}

}  // namespace assetgen
