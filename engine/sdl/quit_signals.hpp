#pragma once
// SIGINT and SIGTERM as a request to quit, seen by the event pump, while an object lives.

namespace engine::sdl {

class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether a signal came since this object was made.
    bool raised() const { return signal() != 0; }
    // The last signal that came, or 0.
    int signal() const;
};

}  // namespace engine::sdl
