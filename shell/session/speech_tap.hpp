#pragma once
// Passes what the voice says on to the real speech and notes it, so that a robot script can ask
// what was spoken. Only the latest lines are kept: a long game with the voice on says thousands.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/speech.hpp"

namespace shell {

class SpeechTap : public engine::Speech {
  public:
    // Far more than a script hears between two of its `expect spoken`, or a scene says at once.
    static constexpr std::size_t kKeptLines = 256;

    explicit SpeechTap(engine::Speech& speech) : speech_(speech) {}

    void say(const std::string& text) override {
        kept_.push_back(text);
        if (kept_.size() > kKeptLines) kept_.pop_front();
        ++said_;
        speech_.say(text);
    }
    void stop() override { speech_.stop(); }

    // How many lines were said in all.
    std::size_t count() const { return said_; }
    // The lines said from the `first`-th on (counting from 0), in order, as far as they are kept.
    std::vector<std::string> since(std::size_t first) const {
        const std::size_t oldest = said_ - kept_.size();
        const std::size_t skip = first > oldest ? first - oldest : 0;
        if (skip >= kept_.size()) return {};
        return {kept_.begin() + static_cast<std::ptrdiff_t>(skip), kept_.end()};
    }

  private:
    engine::Speech& speech_;
    std::deque<std::string> kept_;  // the last lines said
    std::size_t said_ = 0;
};

}  // namespace shell
