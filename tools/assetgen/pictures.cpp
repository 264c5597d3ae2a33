// The pictures' part of the catalogue.

#include "tools/assetgen/pictures.hpp"

#include <string>

#include "tools/assetgen/catalog.hpp"

namespace assetgen {

std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    for (auto family : {menuPictures, overlayPictures, storyPictures, trailPuzzlePictures,
                        trailObstaclePictures}) {
        for (Picture& picture : family()) {
            all.push_back(std::move(picture));
        }
    }
    return all;
}

std::vector<std::string> pictureNames() {
    std::vector<std::string> names;
    for (const Picture& picture : allPictures()) {
        names.push_back(picture.path);
    }
    return names;
}

void addPictures(Catalog& catalog) {
    for (Picture& picture : allPictures()) {
        const std::string fingerprint = std::string(kPaintVersion) + "; " +
                                        std::to_string(picture.width) + "x" +
                                        std::to_string(picture.height) + "; " + picture.recipe;
        catalog.add({picture.path, fingerprint,
                     [picture](const std::filesystem::path& out) {
                         paint::Canvas canvas(picture.width, picture.height);
                         picture.draw(canvas);
                         if (out.extension() == ".png") {
                             canvas.writePng(out);
                         } else {
                             canvas.writeJpeg(out);
                         }
                     },
                     // Full-screen pictures take the painter's filters; small ones are quick.
                     picture.width * picture.height / 100000.0});
    }
}

}  // namespace assetgen
