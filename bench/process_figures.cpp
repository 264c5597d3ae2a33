// The figures of whole programs, each beside its peer in the same run:
//
//   process_figures pair NAME PEER GOAL -- A... -- B...
//       A and B run in turn, 21 times each after one run of each unmeasured; the medians of
//       their wall times and the median of the runs' ratios.
//   process_figures idle NAME PEER GOAL SETTLE SECONDS -- A... -- B...
//       A and B started together and left SETTLE seconds to settle; then the share of a core
//       each uses over the next SECONDS, both over the same stretch of time; then both are
//       stopped with SIGTERM, as a desktop closes a program.
//   process_figures speed NAME GOAL GAME_MS -- A...
//       How many times faster than real time A plays GAME_MS of game time (median of 5 runs).
//   process_figures work NAME GOAL CORES -- A...
//       A's wall seconds in one run beside its CPU seconds (every process it waited for) spread
//       over the CORES it may use: their ratio says how well it kept them busy.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/side_by_side.hpp"

extern char** environ;

namespace {

using Command = std::vector<std::string>;

pid_t spawn(const Command& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the programs say is not the figures'.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "process_figures: cannot run %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int finish(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Wall milliseconds from the start of the command to its end.
double timeRun(const Command& command) {
    const auto start = std::chrono::steady_clock::now();
    const int status = finish(spawn(command));
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "process_figures: %s failed\n", command.front().c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// User and system time the process and its threads have used so far, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which is in parentheses and may hold spaces.
    std::vector<std::string> fields;
    std::string field;
    for (char c : line.substr(line.rfind(')') + 2)) {
        if (c == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (fields.size() < 13) return 0;
    const double ticks = std::stod(fields[11]) + std::stod(fields[12]);  // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The commands after each "--", in order.
std::vector<Command> commands(int argc, char** argv, int from) {
    std::vector<Command> out;
    for (int i = from; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            out.emplace_back();
        } else if (!out.empty()) {
            out.back().push_back(argv[i]);
        }
    }
    return out;
}

int pair(const std::string& name, const std::string& peer, const std::string& goal,
         const std::vector<Command>& ab) {
    timeRun(ab[0]);
    timeRun(ab[1]);
    std::vector<double> as, bs, ratios;
    for (int run = 0; run < 21; ++run) {
        as.push_back(timeRun(ab[0]));
        bs.push_back(timeRun(ab[1]));
        ratios.push_back(as.back() / bs.back());
    }
    bench::printFigure(
        {name, bench::median(as), peer, bench::median(bs), "ms", bench::median(ratios), goal});
    return 0;
}

int idle(const std::string& name, const std::string& peer, const std::string& goal, double settle,
         double seconds, const std::vector<Command>& ab) {
    const pid_t a = spawn(ab[0]);
    const pid_t b = spawn(ab[1]);
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double a0 = cpuSeconds(a), b0 = cpuSeconds(b);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double a1 = cpuSeconds(a), b1 = cpuSeconds(b);
    kill(a, SIGTERM);
    kill(b, SIGTERM);
    finish(a);
    finish(b);
    const double aShare = (a1 - a0) / seconds * 100, bShare = (b1 - b0) / seconds * 100;
    bench::printFigure({name, aShare, peer, bShare, "%", bShare > 0 ? aShare / bShare : 0, goal});
    return 0;
}

int speed(const std::string& name, const std::string& goal, double gameMs, const Command& a) {
    std::vector<double> walls;
    for (int run = 0; run < 5; ++run) walls.push_back(timeRun(a));
    const double wall = bench::median(walls);
    bench::printFigure(
        {name, wall, "the game time it plays, real time", gameMs, "ms", gameMs / wall, goal});
    return 0;
}

// User and system seconds of the children waited for so far.
double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int work(const std::string& name, const std::string& goal, int cores, const Command& a) {
    const double cpu0 = childrenCpuSeconds();
    const double wall = timeRun(a) / 1000;
    const double spread = (childrenCpuSeconds() - cpu0) / cores;
    bench::printFigure({name, wall, "its CPU time over the " + std::to_string(cores) + " cores",
                        spread, "s", spread > 0 ? wall / spread : 0, goal});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "pair" && argc > 5) {
        const auto ab = commands(argc, argv, 5);
        if (ab.size() == 2) return pair(argv[2], argv[3], argv[4], ab);
    }
    if (mode == "idle" && argc > 7) {
        const auto ab = commands(argc, argv, 7);
        if (ab.size() == 2) {
            return idle(argv[2], argv[3], argv[4], std::stod(argv[5]), std::stod(argv[6]), ab);
        }
    }
    if (mode == "speed" && argc > 5) {
        const auto a = commands(argc, argv, 5);
        if (a.size() == 1) return speed(argv[2], argv[3], std::stod(argv[4]), a[0]);
    }
    if (mode == "work" && argc > 5) {
        const auto a = commands(argc, argv, 5);
        if (a.size() == 1) return work(argv[2], argv[3], std::stoi(argv[4]), a[0]);
    }
    std::fprintf(stderr,
                 "usage: process_figures pair NAME PEER GOAL -- A... -- B...\n"
                 "       process_figures idle NAME PEER GOAL SETTLE SECONDS -- A... -- B...\n"
                 "       process_figures speed NAME GOAL GAME_MS -- A...\n"
                 "       process_figures work NAME GOAL CORES -- A...\n");
    return 2;
}
