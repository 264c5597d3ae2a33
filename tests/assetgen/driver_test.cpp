// The generator's driver re-makes exactly what is stale, never leaves a half-written file, and
// the picture table sizes the menu's buttons so they centre where the menu places them.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/driver.hpp"
#include "tools/assetgen/pictures.hpp"

namespace {

namespace fs = std::filesystem;

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of its own: two runs of the suite at once (two builds' tests) never share it.
        std::string pattern = (fs::temp_directory_path() / "assetgen_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A recipe that writes its text and counts how often it ran.
    assetgen::Asset asset(const std::string& path, const std::string& fingerprint) {
        return {path, fingerprint, [this, path, fingerprint](const fs::path& out) {
                    ++runs_[path];
                    std::ofstream(out) << fingerprint;
                }};
    }

    assetgen::RunResult run(const assetgen::Catalog& catalog,
                            assetgen::WebCopies webCopies = assetgen::WebCopies::Left) {
        std::ostringstream log;
        return assetgen::bringUpToDate(catalog, dir_, 2, webCopies, log);
    }

    fs::path dir_;
    std::map<std::string, int> runs_;
};

TEST_F(DriverTest, MakesWhatIsMissingOrChangedAndNothingElse) {
    assetgen::Catalog first;
    first.add(asset("Images/A.png", "a1"));
    first.add(asset("b.wav", "b1"));
    EXPECT_EQ(run(first).made, 2);
    EXPECT_EQ(run(first).made, 0);

    assetgen::Catalog changed;
    changed.add(asset("Images/A.png", "a2"));
    changed.add(asset("b.wav", "b1"));
    EXPECT_EQ(run(changed).made, 1);
    EXPECT_EQ(runs_["Images/A.png"], 2);
    EXPECT_EQ(runs_["b.wav"], 1);

    fs::remove(dir_ / "b.wav");
    EXPECT_EQ(run(changed).made, 1);
    EXPECT_EQ(runs_["b.wav"], 2);
    std::ifstream in(dir_ / "Images/A.png");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "a2");
}

TEST_F(DriverTest, AFailingRecipeLeavesNoFileAndIsTriedAgain) {
    assetgen::Catalog catalog;
    catalog.add({"bad.png", "x", [](const fs::path& out) {
                     std::ofstream(out) << "half";
                     throw std::runtime_error("broken");
                 }});
    catalog.add(asset("good.png", "g"));
    const auto result = run(catalog);
    EXPECT_EQ(result.made, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_FALSE(fs::exists(dir_ / "bad.png"));
    EXPECT_FALSE(fs::exists(dir_ / "bad.part.png"));
    EXPECT_EQ(run(catalog).failed, 1);  // not recorded as made, so tried again
}

TEST_F(DriverTest, WhatAKilledRunLeftHalfMadeIsRemoved) {
    fs::create_directories(dir_ / "Images");
    for (const char* leftover : {"Images/Old.part.png", "Film.part.mp4.soundtrack.wav"}) {
        std::ofstream(dir_ / leftover) << "half";
    }
    assetgen::Catalog catalog;
    catalog.add(asset("Images/A.png", "a"));
    EXPECT_EQ(run(catalog).made, 1);
    EXPECT_FALSE(fs::exists(dir_ / "Images/Old.part.png"));
    EXPECT_FALSE(fs::exists(dir_ / "Film.part.mp4.soundtrack.wav"));
    EXPECT_TRUE(fs::exists(dir_ / "Images/A.png"));
}

TEST_F(DriverTest, ASecondRunOnTheSameFolderWaitsAndFindsTheWorkDone) {
    // While the first run's recipe works, a second run starts on the same folder; it must not
    // make the asset again beside the first.
    assetgen::Catalog second;
    second.add(asset("a.png", "1"));
    assetgen::RunResult secondResult;
    std::thread other;
    assetgen::Catalog first;
    first.add({"a.png", "1", [&](const fs::path& out) {
                   other = std::thread([&] { secondResult = run(second); });
                   std::this_thread::sleep_for(std::chrono::milliseconds(200));
                   std::ofstream(out) << "1";
               }});
    EXPECT_EQ(run(first).made, 1);
    other.join();
    EXPECT_EQ(secondResult.made, 0);
    EXPECT_EQ(secondResult.failed, 0);
    EXPECT_EQ(runs_["a.png"], 0);
}

// A film's WebM is made only by a run that asks for the web's copies: with the film in one pass
// when both are stale, alone when the film is up to date; a recipe that leaves one out fails
// with neither kept.
TEST_F(DriverTest, AWebCopyIsMadeOnlyWhenAskedForAndWithItsAssetWhereBothAreStale) {
    std::vector<std::string> passes;  // what each pass wrote: "mp4", "webm", "mp4+webm"
    const auto film = [&](bool writesCopy) {
        const auto write = [&passes, writesCopy](const fs::path& out, const fs::path& copy) {
            std::string wrote;
            if (!out.empty()) {
                std::ofstream(out) << "mp4";
                wrote = "mp4";
            }
            if (!copy.empty() && writesCopy) {
                std::ofstream(copy) << "webm";
                wrote += wrote.empty() ? "webm" : "+webm";
            }
            passes.push_back(wrote);
        };
        return assetgen::Asset{
            "Film.mp4", "1", [write](const fs::path& out) { write(out, {}); }, 1, ".webm", write};
    };
    assetgen::Catalog catalog;
    catalog.add(film(true));
    using assetgen::WebCopies;
    EXPECT_EQ(run(catalog).made, 1);
    EXPECT_FALSE(fs::exists(dir_ / "Film.webm"));
    EXPECT_EQ(run(catalog, WebCopies::Made).made, 1);
    EXPECT_TRUE(fs::exists(dir_ / "Film.webm"));
    EXPECT_EQ(run(catalog, WebCopies::Made).made, 0);
    EXPECT_EQ(run(catalog).made, 0);  // a run without copies keeps the copy's record
    fs::remove(dir_ / "Film.mp4");
    fs::remove(dir_ / "Film.webm");
    EXPECT_EQ(run(catalog, WebCopies::Made).made, 1);
    EXPECT_EQ(passes, (std::vector<std::string>{"mp4", "webm", "mp4+webm"}));

    assetgen::Catalog forgetful;
    forgetful.add(film(false));
    fs::remove(dir_ / "Film.mp4");
    fs::remove(dir_ / "Film.webm");
    EXPECT_EQ(run(forgetful, WebCopies::Made).failed, 1);
    EXPECT_FALSE(fs::exists(dir_ / "Film.mp4"));
    EXPECT_FALSE(fs::exists(dir_ / "Film.part.mp4"));

    assetgen::Catalog clash;
    clash.add(film(true));
    clash.add(asset("Film.webm", "2"));
    EXPECT_THROW(run(clash), std::logic_error);
}

TEST_F(DriverTest, ACatalogueNamingAnAssetTwiceIsRefused) {
    assetgen::Catalog catalog;
    catalog.add(asset("a.png", "1"));
    catalog.add(asset("a.png", "2"));
    EXPECT_THROW(run(catalog), std::logic_error);
}

TEST(PictureTable, NamesAreUniqueWithTheirFormatsExtension) {
    std::set<std::string> seen;
    for (const std::string& name : assetgen::pictureNames()) {
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_TRUE(name.ends_with(".png") || name.ends_with(".jpg")) << name;
    }
}

TEST(PictureTable, CentredButtonsSpanTwiceTheirDistanceFromTheMiddle) {
    // Top-left x as the start menu places each button.
    const std::map<std::string, double> placed = {
        {"Images/Continue.png", 426.5},     {"Images/NewGame.png", 404},
        {"Images/ResetGame.png", 395},      {"Images/OptionsExtras.png", 356},
        {"Images/SupportCredits.png", 342}, {"Images/MusicVolume.png", 376},
        {"Images/OtherGames.png", 383},     {"Images/EraseData.png", 259},
        {"Images/VolumeLine.png", 266},
    };
    int found = 0;
    for (const assetgen::Picture& picture : assetgen::allPictures()) {
        const auto x = placed.find(picture.path);
        if (x != placed.end()) {
            EXPECT_NEAR(x->second + picture.width / 2.0, 512, 0.5) << picture.path;
            ++found;
        }
    }
    EXPECT_EQ(found, static_cast<int>(placed.size()));
}

}  // namespace
