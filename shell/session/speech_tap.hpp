#pragma once
// Passes what the voice says on to the real speech and notes it, so that a robot script can ask
// what was spoken.

#include <string>
#include <vector>

#include "engine/speech.hpp"

namespace shell {

class SpeechTap : public engine::Speech {
  public:
    explicit SpeechTap(engine::Speech& speech) : speech_(speech) {}

    void say(const std::string& text) override {
        said_.push_back(text);
        speech_.say(text);
    }
    void stop() override { speech_.stop(); }

    // Everything said, in order.
    const std::vector<std::string>& said() const { return said_; }

  private:
    engine::Speech& speech_;
    std::vector<std::string> said_;
};

}  // namespace shell
