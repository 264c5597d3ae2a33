/*
 * Keeps one switch in a small text file: the constructor reads it once, taking a line only when it
 * matches whole, the last match winning, and `setVoice` writes the file anew.
 */
#include "shell/session/settings.hpp"

#include <sstream>
#include <string>

#include "engine/atomic_file.hpp"

namespace shell {

namespace {

constexpr std::size_t kMaxSettingsBytes = 4096;

}  // namespace

Settings::Settings(std::filesystem::path documents, engine::Console& console)
    : file_(std::move(documents) / kSettingsFile), console_(console) {
    std::istringstream lines(engine::readCapped(file_, kMaxSettingsBytes, false).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line == "voice on") voice_ = true;
        if (line == "voice off") voice_ = false;
    }
}

void Settings::setVoice(bool on) {
    voice_ = on;
    // A failed write only warns; `voice_` already has the new value.
    if (auto error = engine::writeAtomically(file_, on ? "voice on\n" : "voice off\n")) {
        console_.warn("the settings cannot be kept: " + *error);
    }
}

}  // namespace shell
