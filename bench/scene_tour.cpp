// Resident memory over 1,000 scene changes, every scene of the game in turn, every film played
// to its end the first time its cut-scene comes: in a window (as under xvfb-run), each frame
// drawn, or headless. The memory after the 100th change is the peer of the memory after the
// last: a game whose memory is flat ends where it was.
//
//   scene_tour window|headless

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/side_by_side.hpp"
#include "engine/sdl/platform.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game/all_scenes.hpp"
#include "game/picture_sizes.hpp"
#include "shell/session/game.hpp"

namespace {

constexpr int kChanges = 1000;
constexpr int kSettled = 100;
constexpr double kLongestFilmMs = 60000;

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The most this process has held, from the kernel's own count.
double peakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kb = 0;
            fields >> kb;
            return kb * 1024 / 1e6;
        }
    }
    return 0;
}

void tour(bool windowed) {
    engine::Console console;
    engine::testing::TempFolder saves;
    std::string error;
    auto platform = engine::sdl::Platform::create({.headless = !windowed,
                                                   .playVideo = true,
                                                   .assets = engine::testing::testAssetsDir(),
                                                   .pictureSizes = game::pictureSize},
                                                  console, error);
    if (!platform) {
        std::fprintf(stderr, "scene_tour: %s\n", error.c_str());
        std::exit(1);
    }
    engine::Engine engine(platform->renderer(), platform->audio(), platform->video(), console);
    shell::Game game(engine, saves.path(), game::registerAllScenes);
    game.boot();
    auto frame = [&] {
        platform->pumpEvents(engine);
        engine.advanceFrame();
        // Drawn without waiting for the display's time: the tour is not watched.
        if (windowed) platform->renderer().present(engine.stage());
    };
    // The cut-scenes first, so that the first 100 changes have played every film: what is
    // loaded once (FFmpeg, its codecs) is in the memory the rest is held to.
    std::vector<std::string> names;
    for (const bool cutScenes : {true, false}) {
        for (const shell::SceneInfo& scene : game.registry().scenes()) {
            if ((scene.kind == "cut-scene") == cutScenes) names.push_back(scene.name);
        }
    }
    std::set<std::string> filmsSeen;
    double settled = 0;
    for (int change = 1; change <= kChanges; ++change) {
        const std::string& name = names[static_cast<std::size_t>(change - 1) % names.size()];
        engine.director().gotoScene(name);
        while (engine.director().inTransition()) frame();
        if (engine.video().isPlaying() && filmsSeen.insert(name).second) {
            const double end = engine.now() + kLongestFilmMs;
            while (engine.video().isPlaying() && engine.now() < end) frame();
        }
        if (change == kSettled) settled = residentMb();
    }
    const double last = residentMb();
    const std::string where = windowed ? "window" : "headless";
    bench::printFigure(
        {"peak resident memory, 1,000 scene changes, " + where, peakMb(),
         "after the " + std::to_string(kSettled) + "th change", settled, "MB", peakMb() / settled,
         windowed ? "at most 120 MB (" + std::to_string(filmsSeen.size()) + " films)" : "flat"});
    bench::printFigure({"resident memory after the 1,000th change, " + where, last,
                        "after the " + std::to_string(kSettled) + "th change", settled, "MB",
                        last / settled, "flat after the first 100: ratio 1"});
}

}  // namespace

int main(int argc, char** argv) {
    const std::string where = argc == 2 ? argv[1] : "";
    if (where != "window" && where != "headless") {
        std::fprintf(stderr, "usage: scene_tour window|headless\n");
        return 2;
    }
    tour(where == "window");
    return 0;
}
