#pragma once
// Font files by family name. On the desktop through fontconfig, whose configuration (every font
// on the system) is read with the first question, not before: a first frame without text never
// waits for it. The web page has the one font it ships with.

#include <filesystem>
#include <string>

using FcConfig = struct _FcConfig;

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
    std::filesystem::path find(const std::string& family);

  private:
    // A configuration of our own, so that nothing of fontconfig's outlives the lookup. (The
    // web's lookup, with no fontconfig, has no use for them.)
    [[maybe_unused]] FcConfig* config_ = nullptr;
    [[maybe_unused]] bool configured_ = false;
};

}  // namespace engine::sdl
