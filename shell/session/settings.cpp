#include "shell/session/settings.hpp"

#include <sstream>

#include "engine/atomic_file.hpp"

namespace shell {

namespace {

constexpr std::size_t kMaxSettingsBytes = 4096;

std::string line(const char* name, bool on) {
    return std::string(name) + (on ? " on\n" : " off\n");
}

}  // namespace

Settings::Settings(std::filesystem::path documents, engine::Console& console)
    : file_(std::move(documents) / kSettingsFile), console_(console) {
    std::istringstream lines(engine::readCapped(file_, kMaxSettingsBytes, false).value_or(""));
    for (std::string text; std::getline(lines, text);) {
        if (text == "voice on" || text == "voice off") {
            voice_ = text == "voice on";
        } else if (text == "readable on" || text == "readable off") {
            readable_ = text == "readable on";
        } else if (!text.empty()) {
            unknown_.push_back(text);
        }
    }
}

void Settings::setVoice(bool on) {
    voice_ = on;
    write();
}

void Settings::setReadable(bool on) {
    readable_ = on;
    write();
}

void Settings::write() {
    // The voice's line first, as the versions before the others wrote it.
    std::string content = line("voice", voice_) + line("readable", readable_);
    for (const std::string& other : unknown_) content += other + "\n";
    if (auto error = engine::writeAtomically(file_, content)) {
        console_.warn("the settings cannot be kept: " + *error);
    }
}

}  // namespace shell
