/*
 * Plays nothing: play notes the path and a due time, and update runs the completion when that time
 * comes, unless stop drops it first.
 */
#include "engine/doubles/no_video.hpp"

namespace engine {

void NoVideo::play(const std::string& path, std::function<void()> onComplete) {
    played_.push_back(path);
    onComplete_ = std::move(onComplete);
    pending_ = true;
    due_ = now_ + kNoVideoMs;
}

void NoVideo::stop() {
    pending_ = false;
    onComplete_ = nullptr;
}

void NoVideo::update(double nowMs) {
    now_ = nowMs;
    if (!pending_ || nowMs + 1e-6 < due_) return;
    pending_ = false;
    // State is cleared before the call, so a completion may start another video.
    auto done = std::move(onComplete_);
    if (done) done();
}

}  // namespace engine
