#pragma once
// SIGINT and SIGTERM as a request to quit, seen by the event pump, while an object lives.

#include <functional>
#include <thread>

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
    // While set, `wake` is called on a thread of its own when a signal comes, to rouse a loop
    // asleep until its next event (a signal does not end SDL's wait); null stops it.
    void setWake(std::function<void()> wake);

  private:
    void watch();
    void stopWatching();

    std::function<void()> wake_;
    int stop_[2] = {-1, -1};  // a pipe that tells the watcher to end
    std::thread watcher_;
};

}  // namespace engine::sdl
