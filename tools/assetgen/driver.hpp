#pragma once
// Brings an assets folder up to date with a catalogue: every asset that is missing, or whose
// fingerprint differs from the one the folder's manifest recorded, is made again.

#include <filesystem>
#include <iosfwd>

#include "tools/assetgen/catalog.hpp"

namespace assetgen {

// Bumped when the generator changes in a way no single fingerprint shows: every asset is re-made.
inline constexpr const char* kGeneratorVersion = "assetgen 1";

// The manifest's file name inside the assets folder, and the lock a run holds on the folder.
inline constexpr const char* kManifestName = ".assetgen-manifest";
inline constexpr const char* kLockName = ".assetgen-lock";

struct RunResult {
    int made = 0;
    int failed = 0;
};

// Whether a run makes the copies of assets that only the web build plays (Asset::webCopy).
enum class WebCopies { Left, Made };

// Makes the stale assets (and, when `webCopies` is Made, the stale web copies, each in one pass
// with its asset where both are stale) on `threads` workers, the costliest first, each written to a
// temporary file beside its final name and renamed into place. A second run on the same folder
// waits for the first; what a killed run left half-made is removed. Progress goes to `log` as "n of
// N: path". A recipe that fails is reported and leaves no file; the others are made all the same.
RunResult bringUpToDate(const Catalog& catalog, const std::filesystem::path& outDir, int threads,
                        WebCopies webCopies, std::ostream& log);

}  // namespace assetgen
