#pragma once
// The no-video mode: nothing is shown, and the completion comes 1500 ms of game time later.

#include <functional>
#include <string>
#include <vector>

#include "engine/interfaces.hpp"

namespace engine {

class NoVideo : public Video {
  public:
    bool canPlayVideo() const override { return false; }
    void play(const std::string& path, std::function<void()> onComplete) override;
    bool isPlaying() const override { return pending_; }
    void stop() override;
    void update(double nowMs) override;

    const std::vector<std::string>& played() const { return played_; }

  private:
    std::vector<std::string> played_;
    std::function<void()> onComplete_;
    double now_ = 0;
    double due_ = 0;
    bool pending_ = false;
};

}  // namespace engine
