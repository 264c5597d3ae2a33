#pragma once
// Sound samples handed from the game's thread to the audio device's: the video's sound track.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace engine::sdl {

class PcmQueue {
  public:
    // Past this much queued sound the oldest goes: a stalled device must not grow it forever.
    // `frameBytes` is one sample of every channel, the unit that is dropped.
    PcmQueue(std::size_t limitBytes, std::size_t frameBytes)
        : limit_(limitBytes), frame_(frameBytes) {}

    void push(const std::uint8_t* data, std::size_t bytes);
    // Takes up to `bytes` into `out`; returns how many it took.
    std::size_t pop(std::uint8_t* out, std::size_t bytes);
    void clear();
    std::size_t queued() const;

  private:
    mutable std::mutex mutex_;
    std::deque<std::uint8_t> bytes_;
    std::size_t limit_;
    std::size_t frame_;
};

}  // namespace engine::sdl
