#pragma once
// An X server for the window tests of one program when the machine has no display of its own:
// started with the first window test, stopped after the last.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace sdltest {

// An X server for the tests of this program when the machine has no display of its own.
class OwnXvfb {
  public:
    OwnXvfb() {
        if (std::getenv("DISPLAY") != nullptr) return;
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number once it takes connections; EOF means it failed.
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~OwnXvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }
    // Whether the display is this one: a virtual screen, drawn on the CPU.
    bool isRunning() const { return pid_ > 0 && std::getenv("DISPLAY") != nullptr; }
    OwnXvfb(const OwnXvfb&) = delete;
    OwnXvfb& operator=(const OwnXvfb&) = delete;

  private:
    pid_t pid_ = -1;
};

}  // namespace sdltest
