#pragma once
// Font files by family name, through fontconfig.

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>

namespace engine::sdl {

inline constexpr const char* kFallbackFontFamily = "DejaVu Sans";

class FontLookup {
  public:
    FontLookup();
    ~FontLookup();
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    // The file of `family`; DejaVu Sans where that family is not installed, whatever
    // fontconfig offers where neither is; empty when there is no font at all.
    std::filesystem::path find(const std::string& family) const;

  private:
    // A configuration of our own, so that nothing of fontconfig's outlives the lookup.
    FcConfig* config_;
};

}  // namespace engine::sdl
