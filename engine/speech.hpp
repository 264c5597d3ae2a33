#pragma once
// Speech: words read aloud for a player who cannot read the small text. Saying never waits for
// the voice; a new text replaces the one being spoken, and stop silences it at once. Without a
// voice (no synthesiser, no voices, no sound device) both do nothing.

#include <string>

namespace engine {

class Speech {
  public:
    virtual ~Speech() = default;
    virtual void say(const std::string& text) = 0;
    virtual void stop() = 0;
};

// No voice at all: the offline tools and any platform without one.
class Silence : public Speech {
  public:
    void say(const std::string&) override {}
    void stop() override {}
};

}  // namespace engine
