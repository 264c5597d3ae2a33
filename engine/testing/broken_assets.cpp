#include "engine/testing/broken_assets.hpp"

#include <fstream>

namespace engine::testing {

namespace fs = std::filesystem;

namespace {

// Links every entry of `source` into `target`, except the broken ones (made empty) and the
// folders that hold one (mirrored the same way).
void mirror(const fs::path& source, const fs::path& target,
            const std::vector<std::string>& broken) {
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        std::vector<std::string> inside;
        bool isBroken = false;
        for (const std::string& path : broken) {
            if (path == name) isBroken = true;
            if (path.starts_with(name + "/")) inside.push_back(path.substr(name.size() + 1));
        }
        if (isBroken) {
            std::ofstream(target / name, std::ios::binary);
        } else if (!inside.empty()) {
            mirror(entry.path(), target / name, inside);
        } else {
            fs::create_symlink(entry.path(), target / name);
        }
    }
}

}  // namespace

BrokenAssets::BrokenAssets(const fs::path& source, const std::vector<std::string>& broken)
    : folder_("quarn-assets") {
    mirror(source, folder_.path(), broken);
}

}  // namespace engine::testing
