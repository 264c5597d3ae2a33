// The generator against the game: every asset a registered scene, the overlays, the sound bank
// or the music player names is in the catalogue; and the songs loop without a seam.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/image_info.hpp"
#include "engine/testing/harness.hpp"
#include "game/picture_sizes.hpp"
#include "overlay/layout.hpp"
#include "program/testing/game_harness.hpp"
#include "shell/core/music_player.hpp"
#include "shell/core/sound_bank.hpp"
#include "tools/assetgen/catalog.hpp"
#include "tools/assetgen/pictures.hpp"
#include "tools/assetgen/songs.hpp"
#include "tools/assetgen/synth/loop.hpp"

namespace {

TEST(Catalogue, CoversEveryAssetTheGameNames) {
    assetgen::Catalog catalog;
    assetgen::addPictures(catalog);
    assetgen::addSounds(catalog);
    assetgen::addVideos(catalog);
    std::set<std::string> made;
    for (const assetgen::Asset& asset : catalog.assets()) {
        EXPECT_TRUE(made.insert(asset.path).second) << "made twice: " << asset.path;
    }

    shell::testing::GameHarness game;
    std::set<std::string> named;
    for (const shell::SceneInfo& scene : game.registry().scenes()) {
        named.insert(scene.assets.begin(), scene.assets.end());
    }
    // The briefcase, its strip and the items belong to no scene.
    for (const std::string& picture : overlay::assetNames()) named.insert(picture);
    for (const auto& [global, file] : shell::SoundBank::files()) named.insert(file);
    for (const auto& [event, file] : shell::MusicPlayer::songs()) named.insert(file);
    ASSERT_FALSE(named.empty());
    for (const std::string& file : named) EXPECT_TRUE(made.contains(file)) << "not made: " << file;
}

// What a missing picture falls back on is what the generator draws, and what lies on the disk.
TEST(Catalogue, GivesTheGameTheSizeOfEveryPicture) {
    const std::filesystem::path assets = engine::testing::testAssetsDir();
    for (const assetgen::Picture& picture : assetgen::allPictures()) {
        SCOPED_TRACE(picture.path);
        const auto size = game::pictureSize(picture.path);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, picture.width);
        EXPECT_EQ(size->height, picture.height);
        const auto onDisk = engine::readImageSize(assets / picture.path);
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(onDisk->width, picture.width);
        EXPECT_EQ(onDisk->height, picture.height);
    }
    EXPECT_FALSE(game::pictureSize("Images/NoSuchPicture.png"));
}

TEST(Songs, AreAMinuteToTwoLongAndJoinWithoutASeam) {
    using Song = assetgen::synth::Stereo (*)();
    for (Song song :
         {assetgen::songs::hidingAttic, assetgen::songs::graveRobber, assetgen::songs::forestTrail,
          assetgen::songs::dramaHorror, assetgen::songs::demons}) {
        const assetgen::synth::Stereo loop = song();
        const double seconds = static_cast<double>(loop.frames()) / assetgen::synth::kRate;
        EXPECT_GE(seconds, 60);
        EXPECT_LE(seconds, 120);
        // The step across the joint is like any other step near it.
        EXPECT_LT(assetgen::synth::seamRatio(loop), 4);
    }
}

TEST(Songs, ACutLoopShowsItsSeam) {
    assetgen::synth::Stereo loop(44100);
    for (std::size_t i = 0; i < loop.frames(); ++i) {
        loop.left[i] = loop.right[i] =
            static_cast<float>(0.5 * std::sin(0.01 * static_cast<double>(i)));
    }
    EXPECT_GT(assetgen::synth::seamRatio(loop), 4);
}

TEST(Songs, ABedShorterThanItsLoopIsRefused) {
    assetgen::synth::Loop loop(120, 8);  // four seconds
    const assetgen::synth::Mono bed(assetgen::synth::samplesFor(3));
    EXPECT_THROW(loop.addBed(bed, 1, 1, 0), std::invalid_argument);
}

}  // namespace
