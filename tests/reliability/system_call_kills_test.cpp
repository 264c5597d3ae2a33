// The game killed (SIGKILL) just before each system call that makes its saves last or takes one
// apart (every rename, flush and removal in the save folder, counted by a preloaded shim), in
// scene changes that record a fact and hand over an item, a reset, a New Game and a restore.
// After every kill each save file is whole and holds what was last put in its place (the resume
// point the last one written); once the next start has mended what was cut short, no fact is
// lost and the game is the one before the change or the one after it, never a mix. The same
// logs hold the order that outlasts a power cut, which no kill can tell: a file's bytes flushed
// before it is renamed into place, and the folder flushed after.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/atomic_file.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game_process.hpp"
#include "save_rules.hpp"
#include "store/save_check.hpp"
#include "store/store.hpp"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // a missing file is not in the map

Files filesIn(const fs::path& folder) {
    Files files;
    for (const char* name : store::kSaveFiles) {
        if (auto bytes = engine::readCapped(folder / name, store::kMaxReadBytes, false)) {
            files[name] = *bytes;
        }
    }
    return files;
}

// A file the game has emptied and one it never made read alike.
Files asRead(Files files) {
    for (const char* name : store::kSaveFiles) files.try_emplace(name, "");
    return files;
}

void plant(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        ASSERT_FALSE(engine::writeAtomically(folder / name, bytes, nullptr, engine::Flush::No));
    }
}

std::string describe(const Files& files) {
    std::string text;
    for (const auto& [name, bytes] : files) text += " " + name + "=\"" + bytes + "\"";
    return text;
}

// The game under way, and the one a reset kept before it.
const Files kGame = {{store::kLocationFile, "PathC\n"},
                     {store::kVariablesFile, "MapAPiece1\nshovel\n"},
                     {store::kInventoryFile, "shovel\n"},
                     {store::kSongFile, "forest.mp3\n"},
                     {store::kVolumeFile, "0.5\n"}};
const Files kPrevious = {{store::kLocationFile, "PathEA\n"}, {store::kVariablesFile, "MazeB\n"}};

struct Call {
    std::string kind;  // rename, fsync, fdatasync, unlink, unlinkat, rmdir, remove
    std::string path;
    std::string to;  // a rename's new name
    bool folder = false;
    std::string content;  // a renamed file's bytes, "..." when large
};

std::vector<Call> readLog(const fs::path& log) {
    std::vector<Call> calls;
    std::istringstream in(engine::readCapped(log, 1 << 24, false).value_or(""));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Call call;
        words >> call.kind >> call.path;
        if (call.kind == "rename") {
            std::string kind;
            words >> call.to >> kind;
            call.folder = kind == "folder";
            std::getline(words, call.content);
            if (!call.content.empty()) call.content.erase(0, 1);
            std::string bytes;
            for (std::size_t i = 0; i < call.content.size(); ++i) {
                const bool feed = call.content.compare(i, 2, "\\n") == 0;
                bytes += feed ? '\n' : call.content[i];
                if (feed) ++i;
            }
            call.content = bytes;
        }
        calls.push_back(call);
    }
    return calls;
}

struct Change {
    const char* name;
    std::vector<std::string> options;  // after --headless --save-dir DIR
    Files game;
    // What the game and the previous one may be once the next start has mended the folder: "" or
    // what is wrong.
    std::function<std::string(const Files& game, const Files& previous)> judge;
};

const std::vector<Change>& changes() {
    static const Files unplaced = [] {
        Files game = kGame;
        game.erase(store::kLocationFile);
        return game;
    }();
    static const std::vector<Change> table = {
        {"scene changes",
         {"--scene", "pathConversation18", "--script",
          QUARN_TEST_DATA "/reliability/scene_changes.script"},
         kGame,
         [](const Files& game, const Files& previous) -> std::string {
             if (game.at(store::kVariablesFile).find("MapAPiece1\nshovel\n") != 0) {
                 return "a fact is lost";
             }
             if (game.at(store::kLocationFile).empty()) return "no game to continue";
             return previous == asRead(kPrevious) ? "" : "the previous game changed";
         }},
        {"a reset",
         {"--script", QUARN_TEST_DATA "/reliability/reset.script"},
         kGame,
         [](const Files& game, const Files& previous) -> std::string {
             if (game == asRead(kGame) && previous == asRead(kPrevious)) return "";
             if (game == asRead({}) && previous == asRead(kGame)) return "";
             return "neither the game before the reset nor the one after it";
         }},
        {"a New Game",
         {"--script", QUARN_TEST_DATA "/reliability/new_game.script"},
         unplaced,
         [](const Files& game, const Files& previous) -> std::string {
             if (game == asRead(unplaced) && previous == asRead(kPrevious)) return "";
             const bool fresh = game.at(store::kVariablesFile).empty() &&
                                game.at(store::kInventoryFile).empty() &&
                                (game.at(store::kLocationFile).empty() ||
                                 game.at(store::kLocationFile) == "morningHomeStart\n");
             if (fresh && previous == asRead(unplaced)) return "";
             return "neither the game before New Game nor a new one with the old kept";
         }},
        {"a restore",
         {"--restore-previous"},
         kGame,
         [](const Files& game, const Files& previous) -> std::string {
             if (game == asRead(kGame) && previous == asRead(kPrevious)) return "";
             if (game == asRead(kPrevious) && previous == asRead(kGame)) return "";
             return "a mix of the two games";
         }},
    };
    return table;
}

struct Outcome {
    int status = 0;
    std::vector<Call> calls;
};

// One run of the change on a fresh copy of its save folder, killed before call `killAt` (0:
// never).
Outcome play(const Change& change, const fs::path& saves, long killAt) {
    std::error_code ec;
    fs::remove_all(saves, ec);
    plant(saves, change.game);
    plant(saves / "previous", kPrevious);
    const fs::path log = saves.string() + ".log";
    fs::remove(log, ec);

    std::vector<std::string> args = {"--headless", "--save-dir", saves.string()};
    args.insert(args.end(), change.options.begin(), change.options.end());
    // The shim comes before the sanitizers' runtime, which would refuse to start otherwise.
    const char* asan = std::getenv("ASAN_OPTIONS");
    reliability::GameStart start{
        .args = args,
        .environment = {{"QUARN_SHIM_DIR", saves.string()},
                        {"QUARN_SHIM_LOG", log.string()},
                        {"LD_PRELOAD", QUARN_SHIM},
                        {"ASAN_OPTIONS",
                         std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0"}}};
    if (killAt > 0) start.environment.emplace_back("QUARN_SHIM_KILL_AT", std::to_string(killAt));
    Outcome outcome;
    outcome.status = reliability::waitForGame(reliability::startGame(start)).status;
    outcome.calls = readLog(log);
    return outcome;
}

// What is wrong with the save folder after a kill before call `killAt`.
std::vector<std::string> faultsAfter(const Change& change, const fs::path& saves, long killAt,
                                     const Outcome& outcome) {
    std::vector<std::string> faults;
    const std::string where =
        std::string(change.name) + ", killed before call " + std::to_string(killAt) + ": ";
    // Saves are written beside the game, and one that a newer save of its file replaced while
    // it waited is never written: a run may end before its calls come to `killAt`.
    const bool killed = WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL;
    const bool endedFirst = WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0 &&
                            static_cast<long>(outcome.calls.size()) < killAt;
    if (!killed && !endedFirst) faults.push_back(where + "the run was not killed there");
    for (const std::string& fault : store::saveFolderFaults(saves, reliability::anySceneRules())) {
        faults.push_back(where + fault);
    }
    // Each file holds what the last rename put in its place, or what it held before.
    const Files now = filesIn(saves);
    for (const char* name : store::kSaveFiles) {
        std::optional<std::string> expected;
        if (change.game.count(name) > 0) expected = change.game.at(name);
        for (const Call& call : outcome.calls) {
            if (call.kind == "rename" && call.to == (saves / name).string())
                expected = call.content;
        }
        const auto found = now.find(name);
        const std::optional<std::string> actual =
            found == now.end() ? std::nullopt : std::optional(found->second);
        if (expected != "..." && actual != expected) {
            faults.push_back(where + name + " holds \"" + actual.value_or("(none)") +
                             "\", not what was last put there, \"" + expected.value_or("(none)") +
                             "\"");
        }
    }
    engine::Console quiet;
    store::Store(saves, quiet).recover();
    const Files game = asRead(filesIn(saves));
    const Files previous = asRead(filesIn(saves / "previous"));
    if (const std::string wrong = change.judge(game, previous); !wrong.empty()) {
        faults.push_back(where + wrong + ": the game" + describe(game) + ", the previous one" +
                         describe(previous));
    }
    return faults;
}

TEST(SystemCallKills, LeaveEveryFileWholeAndTheGameBeforeOrAfterTheChange) {
    std::mutex lock;
    std::vector<std::string> faults;
    std::vector<std::thread> workers;
    const engine::testing::TempFolder folder("quarn-syscall-kills");
    for (std::size_t index = 0; index < changes().size(); ++index) {
        workers.emplace_back([&, index] {
            const Change& change = changes()[index];
            const fs::path saves = folder / ("saves-" + std::to_string(index));
            const Outcome whole = play(change, saves, 0);
            std::vector<std::string> found;
            if (!WIFEXITED(whole.status) || WEXITSTATUS(whole.status) != 0) {
                found.push_back(std::string(change.name) + ": the run without a kill failed");
            }
            if (whole.calls.empty()) found.push_back(std::string(change.name) + ": no calls");
            // Up to the last call of the longest run seen.
            long last = static_cast<long>(whole.calls.size());
            for (long call = 1; call <= last; ++call) {
                const Outcome killed = play(change, saves, call);
                if (WIFEXITED(killed.status)) {
                    last = std::max(last, static_cast<long>(killed.calls.size()));
                }
                const std::vector<std::string> more = faultsAfter(change, saves, call, killed);
                found.insert(found.end(), more.begin(), more.end());
            }
            const std::lock_guard<std::mutex> guard(lock);
            faults.insert(faults.end(), found.begin(), found.end());
        });
    }
    for (std::thread& worker : workers) worker.join();
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The order a power cut needs, which a kill never shows (the system keeps a killed process's
// writes): every file renamed into place was flushed under one of its names before, and the
// folder of every rename is flushed after it.
TEST(SystemCallKills, EveryRenameIsFlushedBeforeAndItsFolderAfter) {
    const engine::testing::TempFolder folder("quarn-power-cut");
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.name);
        const Outcome run = play(change, folder / "saves", 0);
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
        std::set<std::string> flushed;
        for (std::size_t i = 0; i < run.calls.size(); ++i) {
            const Call& call = run.calls[i];
            if (call.kind == "fsync" || call.kind == "fdatasync") flushed.insert(call.path);
            if (call.kind != "rename") continue;
            if (call.folder) {
                // The flushed files inside it keep their state under the new name.
                std::set<std::string> moved;
                for (const std::string& path : flushed) {
                    moved.insert(path.starts_with(call.path + "/")
                                     ? call.to + path.substr(call.path.size())
                                     : path);
                }
                flushed = moved;
            } else {
                EXPECT_TRUE(flushed.count(call.path) > 0)
                    << call.path << " is renamed to " << call.to << " before it is flushed";
                flushed.insert(call.to);
            }
            const auto folderFlushed = std::find_if(
                run.calls.begin() + static_cast<long>(i) + 1, run.calls.end(), [&](const Call& c) {
                    return c.kind == "fsync" &&
                           (c.path == fs::path(call.to).parent_path().string() ||
                            c.path == fs::path(call.path).parent_path().string());
                });
            EXPECT_NE(folderFlushed, run.calls.end())
                << "the folder of " << call.to << " is not flushed after the rename";
        }
    }
}

}  // namespace
