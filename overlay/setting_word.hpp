#pragma once
// The word that answers a setting's key on screen ("Voice on", "Readable text off"), drawn as
// the overlay's texts are (white over a black copy) in the top right corner, for a moment.

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "overlay/text_pair.hpp"

namespace overlay {

inline constexpr const char* kVoiceOnWord = "Voice on";
inline constexpr const char* kVoiceOffWord = "Voice off";
inline constexpr const char* kReadableOnWord = "Readable text on";
inline constexpr const char* kReadableOffWord = "Readable text off";

class SettingWord {
  public:
    explicit SettingWord(engine::Engine& engine) : engine_(engine) {}

    // Shows `word` in place of the one shown before.
    void show(const std::string& word);

  private:
    engine::Engine& engine_;
    std::unique_ptr<TextPair> word_;
};

}  // namespace overlay
