// The program guarding its save folder: one game at a time plays in it (a second start, or a
// restore while a game plays, is refused in one line and writes nothing, and a game that crashed
// leaves nothing locked), no option erases it without asking, and a file-size limit met while
// saving is a failed save, said, not the end of the game.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/atomic_file.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game_process.hpp"
#include "store/folder_lock.hpp"
#include "store/store.hpp"

namespace folder_guard {
namespace {

namespace fs = std::filesystem;

using reliability::Ended;

pid_t start(const std::vector<std::string>& args, int& said,
            std::optional<rlim_t> fileSizeLimit = {}) {
    return reliability::startGame({.args = args, .fileSizeLimit = fileSizeLimit}, &said);
}

Ended run(const std::vector<std::string>& args, std::optional<rlim_t> fileSizeLimit = {}) {
    int said = -1;
    const pid_t pid = start(args, said, fileSizeLimit);
    return reliability::waitForGame(pid, said);
}

bool exitedWith(const Ended& ended, int code) {
    return WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == code;
}

// Every entry of the folder, with its inode, size and time: a write of any kind shows.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat info {};
        lstat(entry.path().c_str(), &info);
        entries[entry.path().string()] = std::to_string(info.st_ino) + " " +
                                         std::to_string(info.st_size) + " " +
                                         std::to_string(info.st_mtim.tv_nsec);
    }
    return entries;
}

void saveAGame(const fs::path& folder) {
    for (const auto& [name, bytes] :
         std::map<std::string, std::string>{{store::kLocationFile, "PathC\n"},
                                            {store::kVariablesFile, "MapAPiece1\nMapAPiece7\n"},
                                            {store::kInventoryFile, "PuzzleAs\n"}}) {
        ASSERT_FALSE(engine::writeAtomically(folder / name, bytes));
    }
    ASSERT_FALSE(engine::writeAtomically(folder / "previous" / store::kVariablesFile, "MazeB\n"));
}

// Until the game `pid` holds the folder's lock file open (or a while has gone by). Looked at
// from outside, since trying the lock would take it from a game just starting.
bool waitUntilLocked(pid_t pid, const fs::path& folder) {
    const std::string lockFile = (folder / store::kLockFile).string();
    for (int tries = 0; tries < 2000; ++tries) {
        std::error_code ec;
        for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
            std::error_code unreadable;
            if (fs::read_symlink(fd.path(), unreadable).string() == lockFile) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::vector<std::string> newGameScript() {
    return {"--script", QUARN_TEST_DATA "/reliability/new_game.script"};
}

TEST(SaveFolderGuard, ASecondGameOnAFolderInUseIsRefusedAndWritesNothing) {
    const engine::testing::TempFolder folder("quarn-two-games");
    saveAGame(folder.path());
    const std::vector<std::string> here = {"--headless", "--save-dir", folder.path().string()};
    int firstSaid = -1;
    const pid_t first = start(here, firstSaid);
    ASSERT_TRUE(waitUntilLocked(first, folder.path()));
    const auto before = snapshot(folder.path());

    std::vector<std::string> second = here;
    for (const std::string& arg : newGameScript()) second.push_back(arg);
    std::vector<std::string> restore = here;
    restore.push_back("--restore-previous");
    for (const auto& args : {second, restore}) {
        SCOPED_TRACE(args.back());
        const Ended refused = run(args);
        EXPECT_TRUE(exitedWith(refused, 1)) << refused.status;
        EXPECT_EQ(std::count(refused.said.begin(), refused.said.end(), '\n'), 1) << refused.said;
        EXPECT_NE(refused.said.find("in use"), std::string::npos) << refused.said;
        EXPECT_EQ(snapshot(folder.path()), before);
    }

    // The first game's facts are all there when it ends; a game killed leaves nothing locked.
    kill(first, SIGTERM);
    reliability::waitForGame(first, firstSaid);
    engine::Console quiet;
    const store::Store saves(folder.path(), quiet);
    EXPECT_TRUE(saves.findVariable("MapAPiece1") && saves.findVariable("MapAPiece7"));
    const pid_t crashed = start(here, firstSaid);
    ASSERT_TRUE(waitUntilLocked(crashed, folder.path()));
    kill(crashed, SIGKILL);
    reliability::waitForGame(crashed, firstSaid);
    EXPECT_TRUE(exitedWith(run(restore), 0));
    EXPECT_TRUE(store::Store(folder.path(), quiet).findVariable("MazeB"));
}

TEST(SaveFolderGuard, StartingOnTheResetSceneIsRefusedWithoutErasingAnything) {
    const engine::testing::TempFolder folder("quarn-reset-scene");
    saveAGame(folder.path());
    const auto before = snapshot(folder.path());
    const Ended refused =
        run({"--headless", "--save-dir", folder.path().string(), "--scene", "resetGame"});
    EXPECT_TRUE(exitedWith(refused, 2)) << refused.status;
    EXPECT_NE(refused.said.find("erase"), std::string::npos) << refused.said;
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(SaveFolderGuard, ASavePastAFileSizeLimitFailsAndSaysSoWithoutEndingTheGame) {
    const engine::testing::TempFolder folder("quarn-file-size");
    saveAGame(folder.path());
    const fs::path script = folder / "record.script";
    std::ofstream(script) << "record MazeC\nwait 100\nexpect scene PathC\n";
    const std::string facts =
        engine::readCapped(folder / store::kVariablesFile, 100, false).value();
    const Ended ended = run({"--headless", "--save-dir", folder.path().string(), "--scene", "PathC",
                             "--script", script.string()},
                            facts.size() + 2);
    EXPECT_TRUE(exitedWith(ended, 0)) << ended.status << ": " << ended.said;
    EXPECT_NE(ended.said.find("cannot be saved"), std::string::npos) << ended.said;
    EXPECT_EQ(engine::readCapped(folder / store::kVariablesFile, 100, false), facts);
}

}  // namespace
}  // namespace folder_guard
