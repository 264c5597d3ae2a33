// Failures the program must not report as success: a recording that would replace the very
// saved game, a recording or a screenshot cut by a full disk or a file-size limit, and a game
// ended by SIGTERM. Each run says what went wrong in a line and exits non-zero, and none is
// killed by SIGXFSZ.

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../sdl/own_xvfb.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game_process.hpp"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Whether the process has put in its own SIGTERM handler, so that a signal now is the game's
// to answer.
bool catchesSigterm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
        }
    }
    return false;
}

// The program with `args`, under a file-size limit of `sizeLimit` bytes when above 0; sent
// SIGTERM once it catches it, when `terminate` is set.
reliability::Ended runQuarn(const std::vector<std::string>& args, rlim_t sizeLimit,
                            bool terminate) {
    reliability::GameStart start{.args = args};
    if (sizeLimit > 0) start.fileSizeLimit = sizeLimit;
    if (terminate) {
        // The loop that waits for the window's events brings in the system's desktop-bus
        // library, which leaks by the leak checker's count (the window tests skip under it for
        // the same reason); what these runs hold is the exit code.
        const char* asan = std::getenv("ASAN_OPTIONS");
        start.environment.emplace_back("ASAN_OPTIONS",
                                       std::string(asan ? asan : "") + ":detect_leaks=0");
    }
    int said = -1;
    const pid_t pid = reliability::startGame(start, &said);
    if (terminate) {
        // A guard, not a measure: a game that never takes the signal fails below, as killed.
        for (int tries = 0; tries < 1200 && !catchesSigterm(pid); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGTERM);
    }
    return reliability::waitForGame(pid, said);
}

struct Case {
    const char* what;
    // Makes what the case needs in `folder`; gives the program's arguments.
    std::function<std::vector<std::string>(const fs::path& folder)> setUp;
    int exitCode;
    const char* says;  // a part of what the program prints
    // What must hold of the folder afterwards; "" when it does, else the fault.
    std::function<std::string(const fs::path& folder)> holds = [](const fs::path&) { return ""; };
    rlim_t sizeLimit = 0;
    bool terminate = false;
};

void write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

using Args = std::vector<std::string>;

// A session of many touches, each of which the recorder writes down, recorded into
// folder/bug.script.
Args recording(const fs::path& folder, const fs::path& saveDir) {
    std::string script;
    for (int i = 0; i < 300; ++i) script += "tap 5 5\n";
    write(folder / "touches.script", script + "quit\n");
    return {"--headless",
            "--save-dir",
            saveDir.string(),
            "--record",
            (folder / "bug.script").string(),
            "--script",
            (folder / "touches.script").string()};
}

// A script whose second line takes folder/shots/menu.png.
Args shooting(const fs::path& folder) {
    write(folder / "shot.script", "wait 100\nshot menu.png\nwait 100\n");
    return {"--headless",
            "--save-dir",
            (folder / "save").string(),
            "--script",
            (folder / "shot.script").string(),
            "--shots",
            (folder / "shots").string()};
}

std::string cutAtALine(const fs::path& script, std::size_t limit) {
    const std::string content = contentOf(script);
    if (content.size() > limit) return "the recording is larger than the limit";
    if (!content.empty() && content.back() != '\n') return "the recording ends mid-line";
    return "";
}

// A game stopped by a signal has written its saves first.
constexpr const char* kScene = "pathConversation18";
std::string keptTheResumePoint(const fs::path& folder) {
    const std::string kept = contentOf(folder / "save" / "currentLocation.txt");
    return kept == std::string(kScene) + "\n" ? "" : "the resume point is \"" + kept + "\"";
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"a recording whose kept saved game would replace the saved game itself",
         [](const fs::path& f) {
             write(f / "bug.script.save" / "data.txt", "MazeA\n");
             return recording(f, f / "bug.script.save");
         },
         1, "bug.script.save is there already",
         [](const fs::path& f) -> std::string {
             return contentOf(f / "bug.script.save" / "data.txt") == "MazeA\n"
                        ? ""
                        : "the saved game is gone";
         }},
        {"a recording onto a full disk",
         [](const fs::path& f) {
             fs::create_symlink("/dev/full", f / "bug.script");
             return recording(f, f / "save");
         },
         1, "bug.script (No space left on device)"},
        {"a recording past the file-size limit",
         [](const fs::path& f) { return recording(f, f / "save"); }, 1,
         "bug.script is cut short (File too large)",
         [](const fs::path& f) { return cutAtALine(f / "bug.script", 2048); }, 2048},
        {"a screenshot where a folder is",
         [](const fs::path& f) {
             fs::create_directories(f / "shots" / "menu.png");
             return shooting(f);
         },
         1, "shot.script:2: not every screenshot could be written"},
        {"a screenshot past the file-size limit", shooting, 1,
         "shot.script:2: not every screenshot could be written",
         [](const fs::path& f) -> std::string {
             return fs::exists(f / "shots" / "menu.png") ? "a torn screenshot is left" : "";
         },
         4096},
        {"a headless game stopped by SIGTERM",
         [](const fs::path& f) {
             return Args{"--headless", "--save-dir", (f / "save").string(), "--scene", kScene};
         },
         128 + SIGTERM, "", keptTheResumePoint, 0, true},
        {"a windowed game stopped by SIGTERM",
         [](const fs::path& f) {
             return Args{"--save-dir", (f / "save").string(), "--scene", kScene};
         },
         128 + SIGTERM, "", keptTheResumePoint, 0, true},
    };
    return table;
}

TEST(Failures, EachEndsNonZeroWithAClearLineAndLosesNothing) {
    const sdltest::OwnXvfb display;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const engine::testing::TempFolder folder("quarn-failure");
        const std::vector<std::string> args = c.setUp(folder.path());
        const reliability::Ended run = runQuarn(args, c.sizeLimit, c.terminate);
        if (!WIFEXITED(run.status)) {
            ADD_FAILURE() << "killed by signal " << WTERMSIG(run.status) << "\n" << run.said;
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(run.status), c.exitCode) << run.said;
        EXPECT_NE(run.said.find(c.says), std::string::npos) << run.said;
        EXPECT_EQ(c.holds(folder.path()), "");
    }
}

}  // namespace
