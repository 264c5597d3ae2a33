#pragma once
// Every film is made twice: the desktop plays the MP4 (H.264 and AAC) a scene names, a browser
// the WebM (VP9 and Opus) beside it, since not every browser plays H.264.

#include <filesystem>
#include <string>

namespace engine {

inline constexpr const char* kWebFilmExtension = ".webm";

// "MorningShot.mp4" -> "MorningShot.webm"
inline std::string webFilmFor(const std::string& film) {
    return std::filesystem::path(film).replace_extension(kWebFilmExtension).string();
}

}  // namespace engine
