// The pictures' part of the catalogue.

#include "tools/assetgen/pictures.hpp"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

#include "tools/assetgen/catalog.hpp"
#include "tools/assetgen/paint/noise.hpp"

namespace assetgen {

// The drawing keeps its own copies of path and scene, since it runs after this call has returned.
// Because the path is the seed, renaming a picture also changes its random details.
Picture scenePicture(const std::string& path, const paint::Scene& scene,
                     std::vector<Caption> captions) {
    return {path,
            paint::describe(scene),
            1024,
            600,
            [path, scene](paint::Canvas& canvas) {
                paint::paintScene(canvas, scene, paint::seedOf(path));
            },
            std::move(captions)};
}

std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    // The order here carries through to the names, the size rows and the catalogue. Each call
    // builds all the tables anew, so the pictures can be moved out of the temporary vector, which
    // lives until its loop ends.
    for (auto family :
         {menuPictures, overlayPictures, storyPictures, trailPictures, trailPuzzlePictures,
          trailObstaclePictures, pitPictures, mazePictures, patternTestPictures, quizPictures}) {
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

namespace {

// Paths go between the quotes unescaped, so they must hold no quote or backslash.
std::string pictureSizeRows() {
    std::string rows;
    for (const Picture& picture : allPictures()) {
        rows += "{\"" + picture.path + "\", " + std::to_string(picture.width) + ", " +
                std::to_string(picture.height) + "},\n";
    }
    return rows;
}

}  // namespace

bool writePictureSizes(const std::filesystem::path& file) {
    const std::string rows = pictureSizeRows();
    // A missing file reads as empty and so counts as changed. Binary mode on both sides keeps the
    // comparison byte for byte.
    std::ifstream old(file, std::ios::binary);
    const std::string had{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
    if (had == rows) return true;
    std::error_code ec;
    // The error code isn't looked at: if the directory can't be made, opening the file fails and
    // the flush below reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << rows;
    // Flushing pushes the buffered rows out before the result is judged; a failed open or write
    // shows here as well.
    if (out.flush()) return true;
    std::cerr << "assetgen: cannot write " << file.string() << '\n';
    return false;
}

void addPictures(Catalog& catalog) {
    for (Picture& picture : allPictures()) {
        const std::string fingerprint = std::string(kPaintVersion) + "; " +
                                        std::to_string(picture.width) + "x" +
                                        std::to_string(picture.height) + "; " + picture.recipe;
        // The lambda copies the picture because the list it comes from is gone when the loop ends.
        // The last value is the cost, by area: 1024 by 600 gives about 6.1, 110 by 60 about 0.07.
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
