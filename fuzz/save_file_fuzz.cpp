// One save file holding whatever bytes, read by every operation of the store that reads it and
// then written by one that rewrites or appends to it, as the game does after reading. Built once
// per file: QUARN_FUZZ_FILE names it.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/temp_folder.hpp"
#include "fuzz_check.hpp"
#include "store/store.hpp"

namespace {

// Fixed when the binary is built, so writeItsOwn takes the same branch for every input of a run.
const std::string kFile = QUARN_FUZZ_FILE;

// Serves both as the store's validator and as the check in readEverything, so the two judge a
// resume point by the same three names.
bool isKnownScene(const std::string& scene) {
    return scene == "PathA" || scene == "MazeB" || scene == "resetGame";
}

// Runs once on the raw bytes and again after the store's own write. Most results are dropped, as
// those calls only have to return; the resume point and the volume are held to a rule.
void readEverything(const store::Store& store) {
    store.findVariable("MazeA");
    store.countVariablesStartingWith("MapA");
    std::vector<std::string> items;
    store.getInventoryData(items);
    const std::string location = store.getCurrentLocation();
    fuzz::check(
        location.empty() || (isKnownScene(location) && store.checkForValidSaveLocation(location)),
        "a resume point is empty or a scene the game may resume in");
    store.getCurrentSong();
    const double volume = store.getVolumeSong();
    // Both comparisons are false for a NaN, so a volume that is not a number fails here too.
    fuzz::check(volume >= 0 && volume <= 1, "the volume lies from 0 to 1");
}

// The file's own write after the read, and that it reads back as written.
void writeItsOwn(store::Store& store) {
    if (kFile == store::kVariablesFile) {
        store.addVariable("MazeA");
        if (!store.findVariable("MazeA")) return;  // unreadable: the store refuses to replace it
        // Count and presence are taken before the two adds. With three pieces and no MapAPiece1
        // the count must become four, not five; with MapAPiece1 already there it must stay at
        // three.
        const int count = store.countVariablesStartingWith("MapA");
        const bool known = store.findVariable("MapAPiece1");
        store.addVariable("MapAPiece1");
        store.addVariable("MapAPiece1");
        fuzz::check(store.findVariable("MapAPiece1"), "a recorded fact is found");
        fuzz::check(store.countVariablesStartingWith("MapA") == count + (known ? 0 : 1),
                    "a map piece counts once");
    } else if (kFile == store::kInventoryFile) {
        std::vector<std::string> items;
        store.getInventoryData(items);
        items.push_back("shovel");
        store.saveInventory(items);
        // A fresh list, so that a shovel found in it comes from the store and not from the push
        // above.
        std::vector<std::string> again;
        store.getInventoryData(again);
        fuzz::check(std::find(again.begin(), again.end(), "shovel") != again.end(),
                    "a saved item reads back");
    } else if (kFile == store::kLocationFile) {
        store.saveCurrentLocation("PathA");
        fuzz::check(store.getCurrentLocation() == "PathA", "a saved resume point reads back");
    } else if (kFile == store::kSongFile) {
        store.saveCurrentSong("forest.mp3");
        fuzz::check(store.getCurrentSong() == "forest.mp3", "a saved song reads back");
    } else if (kFile == store::kVolumeFile) {
        const double volume = store.getVolumeSong();
        store.saveVolume(volume);
        fuzz::check(store.getVolumeSong() == volume, "a saved volume reads back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::testing::TempFolder folder("quarn-fuzz-save");
    static engine::Console console(false);
    // The folder outlives each input, so what the previous one left is removed first; otherwise a
    // result would depend on the order of the inputs.
    std::filesystem::remove_all(folder.path() / "previous");
    for (const char* name : store::kSaveFiles) std::filesystem::remove(folder / name);
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the store is built on the folder.
    std::ofstream(folder / kFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    store::Store store(folder.path(), console);
    store.setSceneValidator(isKnownScene);
    readEverything(store);
    writeItsOwn(store);
    readEverything(store);
    return 0;
}
