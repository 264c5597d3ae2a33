// The game killed (SIGKILL) at random moments while it plays and saves, as a crash or a pulled
// plug would end it: the trail played by its robot script on a fresh save folder, and the
// monkey on one folder kept from kill to kill. After every kill each save file is whole and of
// its form, no saved variable seen on disk before the kill is gone (a reset that came in
// between keeps them as the previous game), the trail's facts are a prefix of the order in
// which it records them, and once it has saved a fact it can be continued. QUARN_KILLS sets how
// many (a few here; `make soak` asks for 1000), QUARN_KILL_JOBS how many games are killed side by
// side.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <random>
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

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(engine::readCapped(file, store::kMaxReadBytes, false).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Player {
    std::vector<std::string> args;
    fs::path saves;
    fs::path folder;
};

// Plays the run until it ends or `lifeMs` have passed, watching data.txt as it goes; kills it
// then. What data.txt held when it was last seen before the kill.
std::vector<std::string> killAfter(const Player& run, double lifeMs, bool& ended) {
    const pid_t pid = reliability::startGame({.args = run.args, .folder = run.folder});
    const auto deadline =
        Clock::now() + std::chrono::microseconds(static_cast<long>(lifeMs * 1000));
    std::vector<std::string> seen = linesOf(run.saves / store::kVariablesFile);
    int status = 0;
    ended = false;
    while (Clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            return linesOf(run.saves / store::kVariablesFile);
        }
        seen = linesOf(run.saves / store::kVariablesFile);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return seen;
}

// The trail from its head to the fall, by its robot script.
std::vector<std::string> trailArgs(const fs::path& saves) {
    return {"--headless", "--save-dir", saves.string(),
            "--seed",     "1",          "--scene",
            "PathANessa", "--script",   QUARN_SCRIPTS "/trail.script"};
}

class Killer {
  public:
    Killer(int worker, std::vector<std::string> trailOrder, double trailMs)
        : random_(static_cast<std::uint64_t>(worker) * 7919 + 1),
          worker_(worker),
          trailOrder_(std::move(trailOrder)),
          trailMs_(trailMs) {}

    // One kill; the faults it found.
    std::vector<std::string> once(int kill) {
        const bool trail = kill % 2 == 0;
        Player run;
        std::optional<engine::testing::TempFolder> fresh;
        if (trail) {
            fresh.emplace("quarn-kill-trail");
            run = {trailArgs(fresh->path()), fresh->path(), fresh->path()};
        } else {
            run = {monkeyArgs(kill), monkeyFolder_.path() / "saves", monkeyFolder_.path()};
        }
        const double lifeMs = std::uniform_real_distribution<double>(0, trailMs_)(random_);
        bool ended = false;
        const std::vector<std::string> before = killAfter(run, lifeMs, ended);

        std::vector<std::string> faults;
        const std::string where = "kill " + std::to_string(kill) + " of worker " +
                                  std::to_string(worker_) + " (" + (trail ? "trail" : "monkey") +
                                  ", " + std::to_string(static_cast<int>(lifeMs)) + " ms): ";
        for (const std::string& fault :
             store::saveFolderFaults(run.saves, reliability::anySceneRules())) {
            faults.push_back(where + fault);
        }
        const std::vector<std::string> after = linesOf(run.saves / store::kVariablesFile);
        const std::vector<std::string> previous =
            linesOf(run.saves / "previous" / store::kVariablesFile);
        for (const std::string& variable : before) {
            const auto in = [&](const std::vector<std::string>& lines) {
                return std::find(lines.begin(), lines.end(), variable) != lines.end();
            };
            if (!in(after) && !in(previous)) faults.push_back(where + "lost " + variable);
        }
        // The resume point is kept as play goes: a game with facts saved can be continued.
        if (trail && !after.empty() && linesOf(run.saves / store::kLocationFile).empty()) {
            faults.push_back(where + "facts saved, but no game to continue");
        }
        if (trail &&
            !std::equal(after.begin(), after.end(), trailOrder_.begin(),
                        trailOrder_.begin() + std::min(after.size(), trailOrder_.size()))) {
            faults.push_back(where + "data.txt is no prefix of the trail's facts");
        }
        ++(ended ? ended_ : killed_);
        return faults;
    }

    int killed() const { return killed_; }

  private:
    std::vector<std::string> monkeyArgs(int kill) const {
        return {"--headless",
                "--save-dir",
                (monkeyFolder_.path() / "saves").string(),
                "--seed",
                std::to_string(worker_ * 100003 + kill),
                "--monkey",
                "10000000"};
    }

    std::mt19937_64 random_;
    int worker_;
    std::vector<std::string> trailOrder_;
    double trailMs_;
    engine::testing::TempFolder monkeyFolder_{"quarn-kill-monkey"};
    int killed_ = 0;
    int ended_ = 0;
};

TEST(Kills, LeaveEverySaveFileWholeAndLoseNoSavedVariable) {
    // The trail played to its end once: the order of its facts, and how long it lasts.
    const engine::testing::TempFolder whole("quarn-kill-whole");
    const Player full{trailArgs(whole.path()), whole.path(), whole.path()};
    const auto began = Clock::now();
    bool ended = false;
    killAfter(full, 10 * 60 * 1000, ended);
    ASSERT_TRUE(ended);
    const double trailMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    const std::vector<std::string> order = linesOf(whole.path() / store::kVariablesFile);
    ASSERT_EQ(order.size(), 24u);

    const int kills = fromEnvironment("QUARN_KILLS", 12);
    const int jobs = std::min(kills, fromEnvironment("QUARN_KILL_JOBS", 1));
    std::mutex lock;
    std::vector<std::string> faults;
    int killed = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        workers.emplace_back([&, worker] {
            Killer killer(worker, order, trailMs);
            for (int kill = worker; kill < kills; kill += jobs) {
                const std::vector<std::string> found = killer.once(kill);
                const std::lock_guard<std::mutex> guard(lock);
                faults.insert(faults.end(), found.begin(), found.end());
            }
            const std::lock_guard<std::mutex> guard(lock);
            killed += killer.killed();
        });
    }
    for (std::thread& worker : workers) worker.join();
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    // Most runs are cut short; the figures go to the closing line.
    std::cout << "kills: " << killed << " of " << kills
              << " runs killed while playing (the rest had"
              << " ended), trail " << static_cast<int>(trailMs) << " ms\n";
    EXPECT_GT(killed, 0);
}

}  // namespace
