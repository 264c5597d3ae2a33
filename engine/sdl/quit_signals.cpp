#include "engine/sdl/quit_signals.hpp"

namespace engine::sdl {

namespace {

// A signal handler can reach nothing but a plain flag of this kind.
volatile std::sig_atomic_t quitRequested = 0;

void onQuitSignal(int) {
    quitRequested = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
    quitRequested = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool QuitSignals::raised() const {
    return quitRequested != 0;
}

}  // namespace engine::sdl
