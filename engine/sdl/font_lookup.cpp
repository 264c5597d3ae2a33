/*
 * Asks fontconfig for the file of a family and, when the answer turns out to be another family,
 * asks again for the fallback. The configuration is loaded by the first lookup, serves the later
 * ones and is destroyed with the object.
 */
#include "engine/sdl/font_lookup.hpp"

#include <fontconfig/fontconfig.h>
#include <strings.h>

namespace engine::sdl {

namespace {

struct Match {
    std::filesystem::path file;
    bool sameFamily = false;
};

// fontconfig always answers with its best substitute; whether that is the family asked for is
// told by the family names of the match.
Match matchFamily(FcConfig* config, const std::string& family) {
    Match result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern == nullptr) return result;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &status);
    FcPatternDestroy(pattern);
    if (match == nullptr) return result;
    FcChar8* file = nullptr;
    // The string belongs to the match, so the path must take its copy before the match is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        result.file = reinterpret_cast<const char*>(file);
    FcChar8* name = nullptr;
    // A font may carry several family names, so each index is tried until fontconfig has no more;
    // case is ignored.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) {
            result.sameFamily = true;
        }
    }
    FcPatternDestroy(match);
    return result;
}

}  // namespace

FontLookup::FontLookup() = default;

FontLookup::~FontLookup() {
    if (config_ != nullptr) FcConfigDestroy(config_);
}

std::filesystem::path FontLookup::find(const std::string& family) {
    if (!configured_) {
        // Set before loading, so a failed load is not tried again: later lookups return an empty
        // path at once.
        configured_ = true;
        config_ = FcInitLoadConfigAndFonts();
    }
    if (config_ == nullptr) return {};
    const Match wanted = matchFamily(config_, family);
    if (wanted.sameFamily) return wanted.file;
    const Match fallback = matchFamily(config_, kFallbackFontFamily);
    if (fallback.sameFamily) return fallback.file;
    return wanted.file;
}

}  // namespace engine::sdl
