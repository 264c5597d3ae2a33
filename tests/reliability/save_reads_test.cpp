// Play in a room asks the saved game something at every touch, cursor move and frame (a door
// that acts once a fact is recorded, the reveal while H is held). The answers come from the
// store's memory: a preloaded shim logs every open in the save folder, and between two marks a
// few hundred touches, moves and revealed frames open no save file at all.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/atomic_file.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game_process.hpp"
#include "store/store.hpp"

namespace {

namespace fs = std::filesystem;

// The shed with its shovel found: a touch in the door reads that fact and says so.
std::string playInTheShed() {
    std::string script = "go PathEB\nwait 2000\nexpect file mark \"mark\\n\"\n";
    for (int i = 0; i < 40; ++i) {
        script += "tap 500 250\ntap 800 150\ntap 100 200\nwait 50\n";
    }
    script += "press 800 150\n";
    for (int i = 0; i < 100; ++i) {
        script += "move " + std::to_string(700 + i) + " " + std::to_string(100 + i) + "\n";
    }
    script += "release 800 200\nkeydown h\nwait 3000\nkeyup h\n";
    return script + "expect scene PathEB\nexpect file mark \"mark\\n\"\n";
}

TEST(SaveReads, ATouchACursorMoveOrAFrameInARoomOpensNoSaveFile) {
    const engine::testing::TempFolder folder("quarn-save-reads");
    const fs::path saves = folder / "saves";
    ASSERT_FALSE(engine::writeAtomically(saves / store::kVariablesFile, "MazeA\nshovel\n"));
    ASSERT_FALSE(engine::writeAtomically(saves / store::kLocationFile, "PathEB\n"));
    ASSERT_FALSE(engine::writeAtomically(saves / "mark", "mark\n"));
    const fs::path script = folder / "shed.script";
    std::ofstream(script) << playInTheShed();
    const fs::path log = folder / "opens.log";

    const char* asan = std::getenv("ASAN_OPTIONS");
    const reliability::Ended ended = reliability::waitForGame(reliability::startGame(
        {.args = {"--headless", "--save-dir", saves.string(), "--script", script.string()},
         .environment = {{"QUARN_SHIM_DIR", saves.string()},
                         {"QUARN_SHIM_LOG", log.string()},
                         {"QUARN_SHIM_OPENS", "1"},
                         {"LD_PRELOAD", QUARN_SHIM},
                         {"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") +
                                              ":verify_asan_link_order=0"}}}));
    ASSERT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) << ended.status;

    std::ifstream lines(log);
    const std::string mark = "open " + (saves / "mark").string();
    int marks = 0;
    bool factsRead = false;
    std::vector<std::string> between;
    for (std::string line; std::getline(lines, line);) {
        if (line == mark) {
            ++marks;
        } else if (marks == 1) {
            between.push_back(line);
        }
        if (line == "open " + (saves / store::kVariablesFile).string()) factsRead = true;
    }
    EXPECT_TRUE(factsRead) << "the shim saw no read of the facts at all";
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(between, std::vector<std::string>{});
}

}  // namespace
