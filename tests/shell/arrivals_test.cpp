// The whole game on files that stream in (the web page's): a go-to waits for its scene's files
// under the loading bar, which a wait shorter than a blink never shows; a failed network is said
// at once and a touch retries.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "overlay/loading_bar.hpp"
#include "program/testing/game_harness.hpp"

namespace shell {
namespace {

using testing::GameHarness;

// Files that are in only when the test says so.
class HeldFiles : public engine::FileStream {
  public:
    double arrived(const std::vector<std::string>& files) const override {
        const auto here = std::count_if(files.begin(), files.end(),
                                        [&](const std::string& file) { return in.count(file); });
        return files.empty() ? 1 : static_cast<double>(here) / files.size();
    }
    void need(const std::vector<std::string>& files) override { needed.push_back(files); }
    void prefer(const std::vector<std::string>& files) override { preferred.push_back(files); }
    bool failed() const override { return lost; }
    void retry() override {
        ++retries;
        lost = false;
    }
    void playerWaits(bool now) override { waiting = now; }

    void letIn(const std::vector<std::string>& files) { in.insert(files.begin(), files.end()); }

    std::set<std::string> in;
    std::vector<std::vector<std::string>> needed, preferred;
    bool lost = false;
    bool waiting = false;
    int retries = 0;
};

std::vector<std::string> filesOf(GameHarness& game, const std::string& scene) {
    const SceneInfo& info = *game.registry().find(scene);
    std::vector<std::string> files = info.assets;
    files.insert(files.end(), info.uses.plays.begin(), info.uses.plays.end());
    return files;
}

bool barShown(GameHarness& game) {
    return !game.harness().findAll(overlay::kLoadingGrooveImage).empty();
}

bool saysLost(GameHarness& game) {
    return !game.harness().findAll(overlay::kLostWord).empty();
}

TEST(Arrivals, AGoToWaitsUnderTheBarForItsScenesFilesAndNeverWaitsForFilesThatAreIn) {
    HeldFiles files;
    GameHarness game({.files = &files});
    ASSERT_EQ(files.needed.size(), 1u);
    EXPECT_EQ(files.needed[0], filesOf(game, kStartMenu));  // the title song among them
    game.advance(200);
    EXPECT_FALSE(barShown(game)) << "a blink's wait shows nothing";
    game.advance(100);
    EXPECT_TRUE(barShown(game));
    EXPECT_TRUE(files.waiting);
    EXPECT_EQ(game.scene(), "");

    files.letIn(filesOf(game, kStartMenu));
    game.advance(17);
    EXPECT_EQ(game.scene(), kStartMenu);
    EXPECT_FALSE(barShown(game));
    EXPECT_FALSE(files.waiting);
    // What the menu leads to comes next: the first scene's film among it.
    ASSERT_FALSE(files.preferred.empty());
    const auto& next = files.preferred.back();
    EXPECT_NE(std::find(next.begin(), next.end(), "MorningShot.mp4"), next.end());

    files.letIn(filesOf(game, "morningHomeStart"));
    game.gotoScene("morningHomeStart");
    EXPECT_EQ(game.scene(), "morningHomeStart") << "files that are in: no wait at all";
    EXPECT_FALSE(barShown(game));
}

// The line that says so is centred over the groove and wholly on the stage, in the look the
// player chose for the captions, even when it is chosen while the bar waits.
void expectLostLineCentredOnTheStage(GameHarness& game, int size) {
    const engine::Node* groove = game.harness().find(overlay::kLoadingGrooveImage);
    ASSERT_NE(groove, nullptr);
    for (const engine::Node* words : game.harness().findAll(overlay::kLostWord)) {
        const auto& text = static_cast<const engine::Text&>(*words);
        EXPECT_EQ(text.style().size, size);
        EXPECT_NEAR(words->x, groove->x, 1) << "centred over the groove";
        const double half = words->size().width / 2;
        EXPECT_GE(words->x - half, overlay::places::kStageMargin);
        EXPECT_LE(words->x + half + 1, engine::kStageWidth - overlay::places::kStageMargin);
        EXPECT_LT(words->y + words->size().height / 2, groove->y - groove->size().height / 2)
            << "above the groove";
    }
}

TEST(Arrivals, ALostNetworkIsSaidAtOnceAndATouchAnywhereRetries) {
    HeldFiles files;
    files.lost = true;
    GameHarness game({.files = &files});
    game.advance(17);
    EXPECT_TRUE(barShown(game));
    EXPECT_TRUE(saysLost(game));
    expectLostLineCentredOnTheStage(game, overlay::places::kTextSize);
    game.services().text.setReadable(true);
    game.advance(17);
    expectLostLineCentredOnTheStage(game, overlay::places::kReadableTextSize);
    game.tap(100, 100);
    EXPECT_EQ(files.retries, 1);
    game.advance(17);
    EXPECT_FALSE(saysLost(game)) << "back to loading";
    files.letIn(filesOf(game, kStartMenu));
    game.advance(17);
    EXPECT_EQ(game.scene(), kStartMenu);
}

// Continue's resume point and song are the saved game's, in no declaration: the go-to waits for
// both, and the song starts only once it is in (a song started before would be silent).
TEST(Arrivals, ContinueWaitsForTheSavedSongAndStartsItOnceItIsIn) {
    HeldFiles files;
    GameHarness game({.files = &files});
    files.letIn(filesOf(game, kStartMenu));
    files.letIn(filesOf(game, "morningHome5"));
    game.services().store.saveCurrentLocation("morningHome5");
    game.services().store.saveCurrentSong("Demons.mp3");
    game.gotoScene(kStartMenu);
    game.advance(3000);
    const auto& next = files.preferred.back();
    ASSERT_NE(std::find(next.begin(), next.end(), "Demons.mp3"), next.end()) << "fetched next";

    const engine::Node& resume = game.node("Images/Continue.png");
    game.tap(resume.x, resume.y);
    game.advance(500);
    EXPECT_EQ(game.scene(), kStartMenu);
    EXPECT_TRUE(barShown(game));
    EXPECT_NE(game.harness().audio().streamOn(engine::kMusicChannel), "Demons.mp3");

    files.letIn({"Demons.mp3"});
    game.advance(17);
    EXPECT_EQ(game.scene(), "morningHome5");
    EXPECT_FALSE(barShown(game));
    EXPECT_EQ(game.harness().audio().streamOn(engine::kMusicChannel), "Demons.mp3");
}

}  // namespace
}  // namespace shell
