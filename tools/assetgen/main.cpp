// assetgen [--web-copies] OUTDIR: makes every asset of the game that is missing from OUTDIR or
// out of date, and with --web-copies the copies only the web build plays (the films' WebMs) too.
// assetgen --picture-sizes FILE: writes the size of every picture as rows for the game's own
// table (see game/picture_sizes.cpp), so that a missing picture keeps its size.
// assetgen --contact-sheet SHOTS OUT: tiles the screenshots in SHOTS into OUT-1.png, OUT-2.png, ...
// (scripts/contact-sheet shoots every scene for it).

#include <sched.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <thread>

#include "tools/assetgen/catalog.hpp"
#include "tools/assetgen/driver.hpp"
#include "tools/assetgen/pictures.hpp"
#include "tools/assetgen/sheet/contact_sheet.hpp"

namespace {

// The cores this process may run on (a taskset, a container's limit), not all the machine has:
// more workers than that only crowd each other and the encoders.
int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--picture-sizes") {
        return assetgen::writePictureSizes(argv[2]) ? 0 : 1;
    }
    if (argc == 4 && std::string_view(argv[1]) == "--contact-sheet") {
        return assetgen::sheet::makeContactSheets(argv[2], argv[3]) ? 0 : 1;
    }
    const bool webCopies = argc == 3 && std::string_view(argv[1]) == "--web-copies";
    if (argc != 2 && !webCopies) {
        std::cerr << "usage: assetgen [--web-copies] OUTDIR | assetgen --picture-sizes FILE | "
                     "assetgen --contact-sheet SHOTS OUT\n";
        return 2;
    }
    try {
        assetgen::Catalog catalog;
        assetgen::addPictures(catalog);
        assetgen::addSounds(catalog);
        assetgen::addVideos(catalog);
        const auto result = assetgen::bringUpToDate(
            catalog, argv[argc - 1], usableCores(),
            webCopies ? assetgen::WebCopies::Made : assetgen::WebCopies::Left, std::cout);
        std::cout << "assetgen: " << result.made << " made, " << result.failed << " failed, "
                  << catalog.assets().size() << " in the catalogue\n";
        return result.failed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "assetgen: " << error.what() << '\n';
        return 1;
    }
}
