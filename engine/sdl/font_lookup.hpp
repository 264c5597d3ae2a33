#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

inline constexpr const char* kFallbackFontFamily = "DejaVu Sans";

// The font file of `family` through fontconfig; DejaVu Sans where that family is not installed,
// whatever fontconfig offers where neither is; empty when there is no font at all.
std::filesystem::path findFontFile(const std::string& family);

}  // namespace engine::sdl
