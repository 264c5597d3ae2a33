/*
 * Keeps bytes in arrival order under one mutex: push appends and sheds the oldest past the limit,
 * pop takes from the front.
 */
#include "engine/sdl/pcm_queue.hpp"

#include <algorithm>

namespace engine::sdl {

void PcmQueue::push(const std::uint8_t* data, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    bytes_.insert(bytes_.end(), data, data + bytes);
    if (bytes_.size() > limit_) {
        // Whole sample frames go, so the channels stay in step.
        const std::size_t drop = (bytes_.size() - limit_ + frame_ - 1) / frame_ * frame_;
        // With a limit of 10, frames of 4 and 13 bytes queued, the 3 over round up to 4, leaving
        // 9.
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

std::size_t PcmQueue::pop(std::uint8_t* out, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    // When less is queued than asked for, the rest of `out` stays unwritten.
    const std::size_t n = std::min(bytes, bytes_.size());
    std::copy_n(bytes_.begin(), n, out);
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

void PcmQueue::clear() {
    std::lock_guard lock(mutex_);
    bytes_.clear();
}

std::size_t PcmQueue::queued() const {
    std::lock_guard lock(mutex_);
    // Another thread may change the count as soon as the lock goes.
    return bytes_.size();
}

}  // namespace engine::sdl
