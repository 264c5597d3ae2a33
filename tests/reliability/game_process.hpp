#pragma once
// The game as a process of its own, started the way the reliability tests need it: in a working
// folder, with more in its environment, under a file-size limit, its console heard or dropped.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reliability {

struct GameStart {
    std::vector<std::string> args;  // after the program's name
    std::filesystem::path folder;   // the working folder; none: the test's own
    std::vector<std::pair<std::string, std::string>> environment;
    std::optional<rlim_t> fileSizeLimit;  // bytes a file may grow to
};

// The game's process id; its stderr into a pipe whose reading end goes to `said`, or dropped
// when `said` is null.
inline pid_t startGame(const GameStart& start, int* said = nullptr) {
    std::vector<std::string> args = start.args;
    args.insert(args.begin(), QUARN_BINARY);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The environment is made before the fork: the tests start games from several threads, and
    // a child that allocated before its exec could wait for ever on a lock another thread held.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view line(*entry);
        const bool replaced =
            std::any_of(start.environment.begin(), start.environment.end(),
                        [&](const auto& set) { return line.starts_with(set.first + "="); });
        if (!replaced) environment.emplace_back(line);
    }
    for (const auto& [name, value] : start.environment) environment.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    int ends[2] = {-1, -1};
    if (said != nullptr && pipe(ends) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(said != nullptr ? ends[1] : null, 2);
        if (said != nullptr) close(ends[0]);
        if (!start.folder.empty() && chdir(start.folder.c_str()) != 0) _exit(127);
        if (start.fileSizeLimit) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = *start.fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (said != nullptr) {
        close(ends[1]);
        *said = ends[0];
    }
    return pid;
}

struct Ended {
    int status = 0;    // as waitpid gives it
    std::string said;  // its stderr, when it was heard
};

// Waits for the game to end, reading what it said meanwhile (from `said`, when not -1).
inline Ended waitForGame(pid_t pid, int said = -1) {
    Ended ended;
    if (said >= 0) {
        char buffer[512];
        for (ssize_t n; (n = read(said, buffer, sizeof buffer)) > 0;) ended.said.append(buffer, n);
        close(said);
    }
    waitpid(pid, &ended.status, 0);
    return ended;
}

}  // namespace reliability
