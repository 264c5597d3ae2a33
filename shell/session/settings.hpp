#pragma once
// The player's settings, in a file of their own beside the five save files: a reset of the saved
// game leaves them alone. One "name value" a line; a missing or damaged file reads as the
// defaults, and every write leaves the old file or the new one.

#include <filesystem>

#include "engine/interfaces.hpp"

namespace shell {

inline constexpr const char* kSettingsFile = "settings.txt";

class Settings {
  public:
    Settings(std::filesystem::path documents, engine::Console& console);

    // Reading the words aloud; off until the player turns it on.
    bool voice() const { return voice_; }
    void setVoice(bool on);

  private:
    std::filesystem::path file_;
    engine::Console& console_;
    bool voice_ = false;
};

}  // namespace shell
