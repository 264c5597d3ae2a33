#include "engine/sdl/quit_signals.hpp"

#include <csignal>

namespace engine::sdl {

namespace {

// A signal handler can reach nothing but plain flags of this kind. The handlers are put in by
// the first object and the previous ones put back by the last, whatever order they go in.
volatile std::sig_atomic_t quitRequested = 0;  // the signal
int users = 0;
struct sigaction previousInt {};
struct sigaction previousTerm {};

void onQuitSignal(int signal) {
    quitRequested = signal;
}

}  // namespace

QuitSignals::QuitSignals() {
    quitRequested = 0;
    if (users++ > 0) return;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

QuitSignals::~QuitSignals() {
    if (--users > 0) return;
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

int QuitSignals::signal() const {
    return quitRequested;
}

}  // namespace engine::sdl
