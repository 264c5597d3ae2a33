// The lint: a small registry with one of each fault, and the file checks against damaged copies
// of real assets.

#include "game/lint.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/harness.hpp"
#include "game/lint_formats.hpp"
#include "shell/core/scene_registry.hpp"

namespace {

namespace fs = std::filesystem;

// A newline at the very end yields no extra empty line, so each report counts as one line, and
// empty text gives an empty vector.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The maker hands back a null scene: these registries are for reading declarations only, and a
// test must not go to one of their scenes.
void addScene(shell::SceneRegistry& registry, shell::SceneInfo info) {
    registry.add(std::move(info), [] { return std::unique_ptr<engine::Scene>(); });
}

// The missing picture is declared by Room and by Island but told once, under Room, which was
// registered first.
TEST(Lint, NamesEachMissingAssetBadTargetAndUnreachableSceneOnce) {
    engine::testing::Harness harness;
    shell::SceneRegistry registry(harness.engine().director());
    addScene(registry, {.name = "StartMenu",
                        .kind = "menu",
                        .targets = {"Room"},
                        .assets = {"Images/BlackFrame.jpg"}});
    addScene(registry, {.name = "Room",
                        .kind = "slide",
                        .targets = {"StartMenu", "Nowhere"},
                        .assets = {"Images/NoSuchPicture.jpg", "Images/BlackFrame.jpg"}});
    // Island leads to Room, but no scene leads to Island: reachability follows targets forward
    // from StartMenu.
    addScene(registry, {.name = "Island",
                        .kind = "slide",
                        .targets = {"Room"},
                        .assets = {"Images/NoSuchPicture.jpg"}});

    std::ostringstream out;
    const int problems = game::lint(registry, engine::testing::testAssetsDir(), out);

    // Comparing whole vectors fixes the order as well as the wording, and shows that nothing else
    // was reported.
    EXPECT_EQ(linesOf(out.str()), (std::vector<std::string>{
                                      "asset \"Images/NoSuchPicture.jpg\" (scene Room): missing",
                                      "scene Room goes to Nowhere, which is not a scene",
                                      "scene Island cannot be reached from StartMenu",
                                  }));
    EXPECT_EQ(problems, 3);
}

// A saved game that cannot add up: a fact read that nothing records (twice, told once), an item
// taken that nothing gives; a read of a start is met by any write that begins so.
TEST(Lint, NamesEachVariableReadButNeverWrittenAndItemTakenButNeverGivenOnce) {
    engine::testing::Harness harness;
    shell::SceneRegistry registry(harness.engine().director());
    // MapA* is met by the MapAPiece1 that Shed writes. Pool may be switched to at once because it
    // is a target too; Cellar stands in instant alone.
    addScene(registry, {.name = "StartMenu",
                        .kind = "menu",
                        .targets = {"Shed", "Pool"},
                        .instant = {"Pool", "Cellar"},
                        .uses = {.reads = {"MapA*", "lampLit"}, .gives = {"shovel"}}});
    // A scene's own write meets its read, as with shedOpen. The shovel is given by StartMenu,
    // which leaves the rope without a giver.
    addScene(registry, {.name = "Shed",
                        .kind = "room",
                        .targets = {"StartMenu"},
                        .uses = {.reads = {"lampLit", "shedOpen"},
                                 .writes = {"shedOpen", "MapAPiece1"},
                                 .takes = {"shovel", "rope"}}});
    // Map* is met by the same write in Shed, and taking the rope a second time adds no line.
    addScene(registry, {.name = "Pool",
                        .kind = "room",
                        .targets = {"StartMenu"},
                        .uses = {.reads = {"Map*"}, .takes = {"rope"}}});

    std::ostringstream out;
    const int problems = game::lint(registry, engine::testing::testAssetsDir(), out);

    EXPECT_EQ(linesOf(out.str()),
              (std::vector<std::string>{
                  "scene StartMenu switches at once to Cellar, which is none of its targets",
                  "scene StartMenu reads variable lampLit, which no scene writes",
                  "scene Shed takes item rope, which no scene gives",
              }));
    EXPECT_EQ(problems, 3);
}

// The absent start is the single report: Room is not listed as unreachable on top of it.
TEST(Lint, WithoutAStartMenuNothingIsReachable) {
    engine::testing::Harness harness;
    shell::SceneRegistry registry(harness.engine().director());
    addScene(registry, {.name = "Room", .kind = "slide"});
    std::ostringstream out;
    EXPECT_EQ(game::lint(registry, engine::testing::testAssetsDir(), out), 1);
    EXPECT_EQ(out.str(), "there is no StartMenu to start from\n");
}

class AssetFileCheck : public ::testing::TestWithParam<const char*> {
  protected:
    // Writes at most the first keep bytes of a file into the test's own folder, so the real asset
    // is only read. Every copy of one asset has the same path and replaces the one before, so
    // check each copy before making the next.
    fs::path copyOf(const fs::path& from, std::size_t keep, bool garble) {
        std::ifstream in(from, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Without the minimum, a keep beyond the end would pad the copy with zero bytes.
        bytes.resize(std::min(keep, bytes.size()));
        if (garble) {
            // Every seventh byte changes, starting with the first: in a 20-byte file, bytes 0, 7
            // and 14. The length stays, so only the contents can give the damage away.
            for (std::size_t i = 0; i < bytes.size(); i += 7)
                bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
        }
        // The copy keeps its extension, so a check that goes by file name sees the same kind as
        // for the real file.
        const fs::path to = dir_ / from.filename();
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(to, std::ios::binary) << bytes;
        return to;
    }
    // The process id keeps test processes running side by side out of each other's folder.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quarn-lint-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(AssetFileCheck, TakesTheRealFileAndRefusesDamagedCopies) {
    const fs::path real = engine::testing::testAssetsDir() / GetParam();
    // Stops here when the asset is absent, since file_size would throw on it.
    ASSERT_TRUE(fs::exists(real)) << real;
    EXPECT_EQ(game::checkAssetFile(real), "");
    const std::size_t size = fs::file_size(real);
    EXPECT_NE(game::checkAssetFile(copyOf(real, size / 2, false)), "") << "cut in half";
    EXPECT_NE(game::checkAssetFile(copyOf(real, size, true)), "") << "garbled";
    EXPECT_NE(game::checkAssetFile(copyOf(real, 0, false)), "") << "empty";
    EXPECT_EQ(game::checkAssetFile(dir_ / "absent.png"), "missing");
}

// The capital letters of buzzer.WAV also cover an extension not written in lower case.
INSTANTIATE_TEST_SUITE_P(EachKind, AssetFileCheck,
                         ::testing::Values("Images/BlackFrame.jpg", "Images/Yes.png",
                                           "FootstepGraveA.wav", "buzzer.WAV", "Drone01.mp3",
                                           "HidingAttic.mp3", "MorningShot.mp4"));

}  // namespace
