// Start-up to the first frame of the start menu, headless; and each save-store operation on a
// variables file of 40 lines, as the middle of a game has it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdl/platform.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game/all_scenes.hpp"
#include "shell/session/game.hpp"

namespace {

using engine::testing::TempFolder;

// The program's start-up on the headless desktop platform (software renderer, the pictures
// decoded for real), up to the first frame of StartMenu drawn.
void startupToFirstFrame(benchmark::State& state) {
    // One console serves every iteration; the folder, platform, engine and game are made anew
    // inside the loop, so setting them up and tearing them down both count in the figure.
    engine::Console console;
    for (auto _ : state) {
        // A new folder each time, so no iteration starts from a save that the one before it wrote.
        TempFolder saves;
        std::string error;
        auto platform = engine::sdl::Platform::create(
            {.headless = true, .assets = engine::testing::testAssetsDir()}, console, error);
        // The platform's own message becomes the benchmark's error, and the return keeps the null
        // platform from being used below.
        if (!platform) {
            state.SkipWithError(error.c_str());
            return;
        }
        // The engine is built on the platform's renderer, audio and video, and the game on the
        // engine. Locals go in reverse order, so the game is destroyed first and the platform
        // outlives both.
        engine::Engine engine(platform->renderer(), platform->audio(), platform->video(), console);
        shell::Game game(engine, saves.path(), game::registerAllScenes);
        game.boot();
        engine.advanceFrame();
        platform->present(engine);
        benchmark::DoNotOptimize(engine.director().current());
    }
}
BENCHMARK(startupToFirstFrame)->Unit(benchmark::kMillisecond);

// The variables of a game well on its way: the map pieces found and laid, and the rest.
std::string fortyVariables() {
    std::string lines;
    // The groups add up to the 40 lines: 9 pieces, 9 with F, 10 names and 12 story facts. The
    // first two groups give the 18 lines that begin with "MapA", which getMapCount counts.
    for (int i = 1; i <= 9; ++i) lines += "MapAPiece" + std::to_string(i) + "\n";
    for (int i = 1; i <= 9; ++i) lines += "MapAPieceF" + std::to_string(i) + "\n";
    for (const char* name : {"shovel", "ianTalkA", "ianTalkB", "wheelPathF", "openGateF",
                             "gateFOpen", "MazeA", "MazeB", "MazeC", "MazeX"}) {
        lines += std::string(name) + "\n";
    }
    // These come last on purpose: "storyFact12" ends the file, and findVariable/last looks for it.
    // Adding lines after them would change what that row measures.
    for (int i = 1; i <= 12; ++i) {
        lines += "storyFact" + std::to_string(i) + "\n";
    }
    return lines;
}

// One row of the table below: the name follows "store/" in the report, and the operation is the
// call that is timed.
struct StoreBench {
    const char* name;
    std::function<void(store::Store&)> operation;
    bool restore;  // the operation changes the variables file: put the 40 lines back first
};

void registerStoreBenchmarks() {
    // Static because each registered lambda keeps a reference to its row and runs after this
    // function has returned; a plain local would leave those references dangling.
    static const std::vector<StoreBench> operations = {
        {"addVariable/present", [](store::Store& s) { s.addVariable("MazeX"); }, false},
        {"addVariable/new", [](store::Store& s) { s.addVariable("PitNew"); }, true},
        {"findVariable/last",
         [](store::Store& s) { benchmark::DoNotOptimize(s.findVariable("storyFact12")); }, false},
        {"findVariable/missing",
         [](store::Store& s) { benchmark::DoNotOptimize(s.findVariable("none")); }, false},
        {"getMapCount",
         [](store::Store& s) { benchmark::DoNotOptimize(s.countVariablesStartingWith("MapA")); },
         false},
        {"saveInventory",
         [](store::Store& s) {
             s.saveInventory({"PuzzleA", "shovel", "screwDriver"});
         },
         false},
        {"getInventoryData",
         [](store::Store& s) {
             // A new vector for each call, so its allocations are part of the time.
             std::vector<std::string> items;
             s.getInventoryData(items);
             benchmark::DoNotOptimize(items);
         },
         false},
        {"saveCurrentLocation", [](store::Store& s) { s.saveCurrentLocation("PathBA"); }, false},
        {"getCurrentLocation",
         [](store::Store& s) { benchmark::DoNotOptimize(s.getCurrentLocation()); }, false},
        {"saveCurrentSong", [](store::Store& s) { s.saveCurrentSong("forest.mp3"); }, false},
        {"getCurrentSong", [](store::Store& s) { benchmark::DoNotOptimize(s.getCurrentSong()); },
         false},
        {"saveVolume", [](store::Store& s) { s.saveVolume(0.5); }, false},
        {"getVolumeSong", [](store::Store& s) { benchmark::DoNotOptimize(s.getVolumeSong()); },
         false},
        {"resetVariables", [](store::Store& s) { s.resetVariables(); }, true},
    };
    for (const StoreBench& bench : operations) {
        benchmark::RegisterBenchmark(("store/" + std::string(bench.name)).c_str(),
                                     [&bench](benchmark::State& state) {
                                         // The library may call this lambda several times with
                                         // different iteration counts; each call gets its own
                                         // folder and store.
                                         TempFolder folder;
                                         engine::Console console;
                                         store::Store store(folder.path(), console);
                                         const std::string variables = fortyVariables();
                                         auto restore = [&] {
                                             // The stream is a temporary, so the file is
                                             // truncated, written and closed by the end of this
                                             // statement, before the store is used again.
                                             std::ofstream(folder.path() / store::kVariablesFile)
                                                 << variables;
                                             store.saveInventory({"PuzzleA", "shovel"});
                                             store.saveCurrentLocation("PathC");
                                             store.saveCurrentSong("Demons.mp3");
                                             store.saveVolume(0.75);
                                         };
                                         // Fills the folder before the loop for the rows that
                                         // never restore; without it they would run on an empty
                                         // one.
                                         restore();
                                         for (auto _ : state) {
                                             if (bench.restore) {
                                                 // Rewriting the files stays out of the measured
                                                 // time. Without the restore, addVariable/new would
                                                 // meet a file other than the 40 lines from its
                                                 // second iteration on.
                                                 state.PauseTiming();
                                                 restore();
                                                 state.ResumeTiming();
                                             }
                                             bench.operation(store);
                                         }
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

// The comma expression turns a void call into an initialiser, so the rows are registered during
// static initialisation.
const bool registered = (registerStoreBenchmarks(), true);

}  // namespace
