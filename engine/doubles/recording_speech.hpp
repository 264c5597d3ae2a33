#pragma once
// Speech for tests: what was said and stopped, in order ("say:TEXT", "stop").

#include <string>
#include <vector>

#include "engine/speech.hpp"

namespace engine {

class RecordingSpeech : public Speech {
  public:
    void say(const std::string& text) override { log_.push_back("say:" + text); }
    void stop() override { log_.push_back("stop"); }
    const std::vector<std::string>& log() const { return log_; }
    void clear() { log_.clear(); }

  private:
    std::vector<std::string> log_;
};

}  // namespace engine
