#pragma once
// An assets folder like another, made of links to its files, in which the files named are
// empty: pictures broken on a player's disk, without copying the rest.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/temp_folder.hpp"

namespace engine::testing {

class BrokenAssets {
  public:
    // `broken` are paths relative to `source` ("HouseMorning/WilliamSmile.jpg").
    BrokenAssets(const std::filesystem::path& source, const std::vector<std::string>& broken);

    const std::filesystem::path& path() const { return folder_.path(); }

  private:
    TempFolder folder_;
};

}  // namespace engine::testing
