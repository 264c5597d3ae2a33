// A reset never costs a saved game for good: the game is kept as the previous one and can be
// put back. A reset cut short never leaves Continue leading into a half-emptied game, killed
// writes leave nothing behind for long, and a save that changes nothing writes nothing.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include "store/store.hpp"
#include "temp_folder.hpp"

namespace store {
namespace {

using testing::readFile;
using testing::writeFile;

using Files = std::map<std::string, std::string>;

class PreviousGameTest : public ::testing::Test {
  protected:
    std::filesystem::path at(const std::string& name) const { return folder.path() / name; }

    // What the folder holds once the saves handed over are written.
    Files filesIn(const std::filesystem::path& dir) {
        store.flush();
        Files files;
        for (const char* name : kSaveFiles) {
            if (std::filesystem::exists(dir / name)) files[name] = readFile(dir / name);
        }
        return files;
    }

    void saveAGame() {
        store.addVariable("MapAPiece2");
        store.saveInventory({"shovel"});
        store.saveCurrentLocation("PathA");
        store.saveCurrentSong("forest.mp3");
        store.saveVolume(0.3);
    }

    testing::TempFolder folder;
    engine::Console console;
    Store store{folder.path(), console};
};

TEST_F(PreviousGameTest, AResetKeepsTheGameAndARestoreSwapsItBack) {
    saveAGame();
    const Files saved = filesIn(folder.path());
    int resets = 0;
    store.setResetHook([&] { ++resets; });

    EXPECT_EQ(store.resetVariables(), std::nullopt);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(filesIn(at("previous")), saved);
    EXPECT_EQ(store.getCurrentLocation(), "");

    store.addVariable("MazeB");  // the new game gets going
    const Files started = filesIn(folder.path());
    ASSERT_EQ(store.restorePrevious(), std::nullopt);
    EXPECT_EQ(filesIn(folder.path()), saved);
    EXPECT_EQ(store.getCurrentLocation(), "PathA");
    EXPECT_EQ(filesIn(at("previous")), started);  // a restore can be undone

    ASSERT_EQ(store.restorePrevious(), std::nullopt);
    EXPECT_EQ(filesIn(folder.path()), started);
}

TEST_F(PreviousGameTest, OnlyAGameWithFactsItemsOrAResumePointReplacesThePreviousOne) {
    saveAGame();
    const Files saved = filesIn(folder.path());
    store.resetVariables();
    // A fresh game with only a song and a volume is nothing worth keeping.
    store.saveCurrentSong("Demons.mp3");
    store.saveVolume(0.5);
    store.resetVariables();
    EXPECT_EQ(filesIn(at("previous")), saved);

    for (const char* kind : {kVariablesFile, kInventoryFile, kLocationFile}) {
        SCOPED_TRACE(kind);
        store.resetVariables();
        writeFile(at(kind), "x\r\n");  // even one the game cannot read
        store.resetVariables();
        EXPECT_EQ(filesIn(at("previous"))[kind], "x\r\n");
    }
}

TEST_F(PreviousGameTest, RestoringWithoutAPreviousGameChangesNothing) {
    saveAGame();
    const Files saved = filesIn(folder.path());
    const auto error = store.restorePrevious();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no previous game"), std::string::npos) << *error;
    EXPECT_EQ(filesIn(folder.path()), saved);
}

// A process id that no process has any more.
pid_t goneProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(PreviousGameTest, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    saveAGame();
    const std::string gone = std::to_string(goneProcess());
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> leftovers = {".data.txt." + gone + ".tmp",
                                                ".currentSong.txt." + gone + ".tmp",
                                                ".change." + gone + ".tmp"};
    const std::vector<std::string> kept = {".data.txt." + alive + ".tmp",
                                           ".notes.txt." + gone + ".tmp", ".data.txt.x1.tmp",
                                           "data.txt." + gone + ".tmp"};
    for (const std::string& name : leftovers) writeFile(at(name), "half");
    std::filesystem::remove(at(leftovers.back()));
    std::filesystem::create_directory(at(leftovers.back()));
    writeFile(at(leftovers.back()) / kVariablesFile, "half");
    for (const std::string& name : kept) writeFile(at(name), "someone's");
    const Files saved = filesIn(folder.path());

    store.recover();
    for (const std::string& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(at(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(at(name))) << name;
    EXPECT_EQ(filesIn(folder.path()), saved);
}

ino_t inodeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

TEST_F(PreviousGameTest, ASaveThatChangesNothingWritesNothing) {
    store.saveCurrentSong("forest.mp3");
    store.saveInventory({"shovel"});
    store.flush();
    const ino_t song = inodeOf(at(kSongFile));
    const ino_t items = inodeOf(at(kInventoryFile));
    store.saveCurrentSong("forest.mp3");
    store.saveInventory({"shovel"});
    store.flush();
    EXPECT_EQ(inodeOf(at(kSongFile)), song);
    EXPECT_EQ(inodeOf(at(kInventoryFile)), items);

    store.saveCurrentSong("forest.mp3x");  // a longer value is a change
    store.flush();
    EXPECT_EQ(readFile(at(kSongFile)), "forest.mp3x\n");
    store.saveCurrentSong("forest.mp3");
    store.flush();
    EXPECT_EQ(readFile(at(kSongFile)), "forest.mp3\n");
}

}  // namespace
}  // namespace store
