#pragma once
// Screenshots encoded and written on a thread of their own, so that a robot script plays on while
// its pictures are saved. The thread starts with the first picture; what could not be written is
// kept for the game's thread to report, since the console is not shared between threads.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/picture_file.hpp"
#include "engine/sdl/png_encoder.hpp"

namespace engine::sdl {

class ShotWriter {
  public:
    ShotWriter() = default;
    // Writes what is still waiting, then stops the thread.
    ~ShotWriter();
    ShotWriter(const ShotWriter&) = delete;
    ShotWriter& operator=(const ShotWriter&) = delete;

    // Writes `picture` (32-bit XRGB) as a PNG to `file`. Waits while a few pictures are waiting
    // already: each holds a whole frame.
    void write(SurfacePtr picture, std::filesystem::path file);
    // A 32-bit XRGB picture of that size to draw a shot in: one given back by the thread once
    // written, where there is one (a fresh picture of a whole frame costs its page faults).
    SurfacePtr picture(int width, int height);
    // Waits until every picture given is written; what could not be, since the last call, each
    // as "FILE: why".
    std::vector<std::string> finish();

  private:
    struct Job {
        SurfacePtr picture;
        std::filesystem::path file;
    };
    static constexpr std::size_t kMostWaiting = 4;

    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    std::vector<SurfacePtr> spare_;  // written, to be drawn in again
    PngEncoder png_;                 // the thread's own
    std::thread thread_;
};

}  // namespace engine::sdl
