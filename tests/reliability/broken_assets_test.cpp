// The monkey over the whole game with its assets broken: every picture, sound, song and video
// an empty file that decodes as nothing, or gone altogether but for the one effect that tells
// the game's folder from another. The game plays on with placeholders, silence and the no-video
// wait, and every invariant of the monkey holds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/broken_assets.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_folder.hpp"
#include "shell/core/sound_bank.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> everyAsset() {
    std::vector<std::string> files;
    const fs::path assets = engine::testing::testAssetsDir();
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), assets).string());
    }
    return files;
}

int monkeyOver(const fs::path& assets) {
    const std::string command = std::string(QUARN_BINARY) + " --headless --assets '" +
                                assets.string() + "' --monkey 1500 --seed 7 >/dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(BrokenAssets, TheMonkeyPlaysTheGameWithEveryAssetUndecodable) {
    const engine::testing::BrokenAssets broken(engine::testing::testAssetsDir(), everyAsset());
    EXPECT_EQ(monkeyOver(broken.path()), 0);
}

TEST(BrokenAssets, TheMonkeyPlaysTheGameWithEveryAssetMissingButOne) {
    const engine::testing::TempFolder folder("quarn-no-assets");
    const std::string effect = shell::SoundBank::files().front().second;
    fs::copy_file(engine::testing::testAssetsDir() / effect, folder / effect);
    EXPECT_EQ(monkeyOver(folder.path()), 0);
}

}  // namespace
