#pragma once
// The word that answers V on screen, "Voice on" or "Voice off", drawn as the overlay's texts are
// (white over a black copy) in the top right corner, for a moment.

#include <memory>

#include "engine/engine.hpp"
#include "overlay/text_pair.hpp"

namespace overlay {

inline constexpr const char* kVoiceOnWord = "Voice on";
inline constexpr const char* kVoiceOffWord = "Voice off";

class VoiceWord {
  public:
    explicit VoiceWord(engine::Engine& engine) : engine_(engine) {}

    // Shows the word for the voice now on or off, in place of the one shown before.
    void show(bool on);

  private:
    engine::Engine& engine_;
    std::unique_ptr<TextPair> word_;
};

}  // namespace overlay
