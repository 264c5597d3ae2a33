#include "engine/sdl/quit_signals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace engine::sdl {

namespace {

// A signal handler can reach nothing but lock-free atomics and a write to a pipe. The handlers
// are put in by the first object and the previous ones put back by the last, whatever order
// they go in.
std::atomic<int> quitRequested = 0;  // the signal
static_assert(std::atomic<int>::is_always_lock_free);
// Written by the handler, read by the watchers; made once and kept for the whole process, so
// the handler never writes to a pipe that has gone.
int signalPipe[2] = {-1, -1};
int users = 0;
struct sigaction previousInt {};
struct sigaction previousTerm {};

void onQuitSignal(int signal) {
    quitRequested = signal;
    if (signalPipe[1] < 0) return;
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

void drain(int fd) {
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

QuitSignals::QuitSignals() {
    quitRequested = 0;
    if (users++ > 0) return;
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        signalPipe[0] = signalPipe[1] = -1;  // no wake: the pump still sees the signal
    }
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

QuitSignals::~QuitSignals() {
    stopWatching();
    if (--users > 0) return;
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

int QuitSignals::signal() const {
    return quitRequested;
}

void QuitSignals::setWake(std::function<void()> wake) {
    stopWatching();
    if (!wake || signalPipe[0] < 0 || pipe2(stop_, O_CLOEXEC) != 0) return;
    wake_ = std::move(wake);
    watcher_ = std::thread([this] { watch(); });
}

void QuitSignals::watch() {
    pollfd fds[2] = {{signalPipe[0], POLLIN, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0) return;
        if (fds[0].revents == 0) continue;
        // One wake is enough: the loop it rouses quits.
        if (quitRequested != 0) {
            wake_();
            return;
        }
        drain(signalPipe[0]);  // a signal from before this object's time
    }
}

void QuitSignals::stopWatching() {
    if (watcher_.joinable()) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(stop_[1], &byte, 1);
        watcher_.join();
    }
    for (int& fd : stop_) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    wake_ = nullptr;
}

}  // namespace engine::sdl
