#pragma once
// SIGINT and SIGTERM as a request to quit, seen by the event pump, while an object lives.

#include <csignal>

namespace engine::sdl {

class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether a signal came since this object was made.
    bool raised() const;

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace engine::sdl
