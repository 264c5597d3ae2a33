// The morning chapter as a new game plays it: the morning's video, breakfast with one pick, the
// caption in silence, William's death, and the trail.

#include <filesystem>
#include <fstream>

#include "engine/testing/broken_assets.hpp"
#include "fixture.hpp"
#include "store/store.hpp"

namespace story_test {
namespace {

std::vector<std::string> breakfast() {
    std::vector<std::string> slides;
    for (int n = 1; n <= 36; ++n) {
        if (n != 8) slides.push_back("morningHome" + std::to_string(n));
    }
    return slides;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StoryTest, TheMorningRunsFromItsVideoThroughBreakfastToTheTrailAndRecordsNothing) {
    services().store.resetVariables();
    game.gotoScene("morningHomeStart");
    game.advance(1500);
    ASSERT_EQ(game.scene(), "morningHome1");
    settle();
    EXPECT_EQ(services().music.audibleSong(), "GraveRobberA.mp3");

    std::vector<std::string> visited;
    while (game.scene() != "morningHomeEnd" && visited.size() <= 40) {
        visited.push_back(game.scene());
        if (game.scene() == story::kChoiceSlide) {
            tapOn(node(story::responseIcons()[1].image));
            game.advance(300);
        }
        tapPicture();
        settle();
    }
    EXPECT_EQ(visited, breakfast());
    // The breakfast song played throughout; the caption comes in silence.
    EXPECT_EQ(musicEvents, (std::vector<std::string>{"PlayMyMusicB", "StopMyMusic"}));
    EXPECT_EQ(services().music.audibleSong(), "");

    tapPicture();
    game.advance(1500);
    EXPECT_EQ(game.scene(), "PathANessa");
    EXPECT_EQ(h().video().played(),
              (std::vector<std::string>{"MorningShot.mp4", "WilliamDies.mp4"}));
    EXPECT_EQ(fileText(game.saveDir() / store::kVariablesFile), "");
    EXPECT_TRUE(services().inventory.items().empty());
}

TEST(BrokenPictures, TheMorningsFirstSlideMovesOnFromAnywhereThoughItsPictureIsBroken) {
    const engine::testing::BrokenAssets assets(engine::testing::testAssetsDir(),
                                               {"HouseMorning/WilliamSmile.jpg"});
    shell::testing::GameHarness game({.assets = assets.path()});
    game.standIn("morningHome2");
    ::testing::internal::CaptureStderr();
    game.gotoScene("morningHome1");
    game.advance(900);
    ::testing::internal::GetCapturedStderr();
    game.tap(900, 500);  // far from the corner a small placeholder would cover
    game.advance(900);
    EXPECT_EQ(game.scene(), "morningHome2");
}

}  // namespace
}  // namespace story_test
