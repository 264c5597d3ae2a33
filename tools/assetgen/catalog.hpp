#pragma once
// The asset generator's catalogue: every asset the game names, each with a recipe. An asset is
// re-made only when its recipe's fingerprint (a text that changes when its content would) or the
// generator's own version changes, or when the file is missing.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Asset {
    std::string path;         // relative to the assets folder: "Images/BlackFrame.jpg"
    std::string fingerprint;  // any text that changes whenever the recipe's output would
    // Writes the asset to `out` (a temporary path with the same extension).
    std::function<void(const std::filesystem::path& out)> make;
    // Rough time to make it, in any unit: the driver starts the costliest first so that a long
    // recipe does not begin last and hold up the whole run.
    double cost = 1;
    // A copy of the asset beside it under this extension (".webm") that only the web build
    // plays, or empty: made only by a run that asks for the web's copies, and stale with the
    // asset. `makeWithWebCopy` writes it to `copy`, and the asset in the same pass to `out`
    // unless `out` is empty (the asset is up to date).
    std::string webCopy;
    std::function<void(const std::filesystem::path& out, const std::filesystem::path& copy)>
        makeWithWebCopy;
};

class Catalog {
  public:
    void add(Asset asset) { assets_.push_back(std::move(asset)); }
    const std::vector<Asset>& assets() const { return assets_; }

  private:
    std::vector<Asset> assets_;
};

// Each family of assets adds its recipes in a file of its own.
void addPictures(Catalog& catalog);
void addSounds(Catalog& catalog);  // effects and songs
void addVideos(Catalog& catalog);

}  // namespace assetgen
