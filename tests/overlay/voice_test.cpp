// Self-voicing: V turns it on and off, the settings file keeps it (a reset of the saved game
// does not touch it), and the words the overlays show are read as they come and go.

#include <gtest/gtest.h>

#include <fstream>

#include "fixture.hpp"
#include "overlay/layout.hpp"
#include "overlay/voice_word.hpp"
#include "shell/session/settings.hpp"

namespace overlay_test {
namespace {

using Log = std::vector<std::string>;

class VoiceTest : public OverlayTest {
  protected:
    void pressV() {
        engine().key(engine::Key::V, engine::KeyPhase::Down);
        engine().key(engine::Key::V, engine::KeyPhase::Up);
    }
    const Log& said() { return game.speech().log(); }
    std::filesystem::path settingsFile() { return game.saveDir() / shell::kSettingsFile; }
    void openBriefcaseWith(const std::string& item) {
        store().saveInventory({item});
        inventory().displayInventory();
        engine::Node* closed = h().find(overlay::layout::kClosedCaseImage);
        game.tap(closed->x, closed->y);
        advance(1000);
    }
    void touchSlot(int slot) {
        const engine::Vec2 box = overlay::layout::boxAt(slot);
        game.tap(box.x + 30, box.y + 30);
    }
};

TEST_F(VoiceTest, SilentUntilVTurnsItOnThenTheWordsAreReadAsTheyComeAndGo) {
    text().displayTalkingText("A first line.");
    EXPECT_TRUE(said().empty()) << "off by default";
    pressV();  // on: what is shown is read at once
    text().displayTextFadeOn("The door\nis locked.");
    text().fadeOutText();
    text().fadeOutText();  // nothing shown: nothing to stop
    pressV();
    text().displayTalkingText("Not read.");
    EXPECT_EQ(said(), (Log{"say:Voice on. A first line.", "say:The door is locked.", "stop",
                           "say:Voice off"}));
}

// V answers on screen as well as aloud, in the overlay's look, for a moment; a second press
// puts its own word in place of the first.
TEST_F(VoiceTest, VShowsAndSaysWhetherTheVoiceIsNowOnOrOff) {
    const auto shown = [&](const std::string& word) {
        double alpha = 0;
        for (const engine::Node* n : h().findAll(word)) alpha = std::max(alpha, n->alpha);
        return alpha;
    };
    pressV();
    advance(200);
    EXPECT_EQ(shown(overlay::kVoiceOnWord), 1);
    EXPECT_EQ(said(), (Log{"say:Voice on"}));
    advance(2000);
    EXPECT_EQ(shown(overlay::kVoiceOnWord), 0);
    pressV();
    advance(200);
    EXPECT_EQ(shown(overlay::kVoiceOffWord), 1);
    pressV();
    advance(200);
    EXPECT_EQ(shown(overlay::kVoiceOffWord), 0);
    EXPECT_EQ(shown(overlay::kVoiceOnWord), 1);
    EXPECT_EQ(said(), (Log{"say:Voice on", "say:Voice off", "say:Voice on"}));
    // Where no caption, item message or the briefcase is drawn.
    const engine::Node& word = *h().findAll(overlay::kVoiceOnWord).front();
    EXPECT_GT(word.x - word.size().width / 2, 512);
    EXPECT_LT(word.x + word.size().width / 2, 1024);
    EXPECT_LT(word.y + word.size().height / 2, 100);
}

TEST_F(VoiceTest, ItemMessagesAreReadAndStopOnlyWhenTheirOwnLineClears) {
    pressV();
    openBriefcaseWith("shovel");
    touchSlot(1);
    ASSERT_EQ(inventory().getSelectedItem(), "shovel");
    text().displayTextFadeOn("Mud.");
    inventory().shutInventory();  // clears the item message, which no longer speaks
    openBriefcaseWith("shovel");
    touchSlot(1);
    inventory().shutInventory();
    EXPECT_EQ(said(), (Log{"say:Voice on", "say:Shovel selected", "say:Mud.", "say:Shovel selected",
                           "stop"}));
}

TEST_F(VoiceTest, TheSettingIsKeptInAFileOfItsOwnThatAResetLeavesAlone) {
    pressV();
    store().resetVariables();
    {
        std::ifstream in(settingsFile());
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "voice on");
    }
    shell::testing::GameHarness again{unbooted(game.saveDir())};
    EXPECT_TRUE(again.game().voice().isOn());
    again.services().text.displayTalkingText("Remembered.");
    EXPECT_EQ(again.speech().log(), (Log{"say:Remembered."}));
}

TEST_F(VoiceTest, ADamagedSettingsFileReadsAsTheDefaults) {
    const std::string damaged[] = {"voice maybe\n", std::string("\0\xff\n", 3), ""};
    for (const std::string& content : damaged) {
        std::ofstream(settingsFile(), std::ios::binary) << content;
        shell::testing::GameHarness again{unbooted(game.saveDir())};
        EXPECT_FALSE(again.game().voice().isOn());
    }
}

}  // namespace
}  // namespace overlay_test
