// The text history: Page Up (or the wheel turned up) shows the lines the game showed, newest
// last, over a held game; the voice reads the line under the focus; the same keys, Escape and the
// wheel turned down past the newest line close it.

#include <gtest/gtest.h>

#include "fixture.hpp"
#include "overlay/history_view.hpp"
#include "overlay/layout.hpp"

namespace overlay_test {
namespace {

using Log = std::vector<std::string>;

class TextHistoryTest : public OverlayTest {
  protected:
    void press(engine::Key key) {
        engine().key(key, engine::KeyPhase::Down);
        engine().key(key, engine::KeyPhase::Up);
    }
    engine::Group* history() { return static_cast<engine::Group*>(h().find("text history")); }
    // Where the history draws a line: the top of its main text, or -1.
    double drawnAt(const std::string& line) {
        engine::Group* open = history();
        engine::Node* text = open != nullptr ? open->find(line) : nullptr;
        return text != nullptr ? topLeft(*text).y : -1;
    }
    Log said() { return game.speech().log(); }
};

TEST_F(TextHistoryTest, ShowsTheLinesNewestLastAndTheVoiceReadsTheOneUnderTheFocus) {
    text().displayTalkingText("First.");
    text().displayTextFadeOn("Second,\non two lines.");
    text().fadeOutText();
    text().displayTextFadeOn("Second,\non two lines.");  // again after nothing: no new line
    store().saveInventory({"shovel"});
    inventory().displayInventory();
    game.tap(overlay::layout::kClosedCase.x + 20, overlay::layout::kClosedCase.y + 30);
    advance(1000);
    const engine::Vec2 box = overlay::layout::boxAt(1);
    game.tap(box.x + 30, box.y + 30);  // the briefcase's own line: "Shovel selected"
    press(engine::Key::V);

    press(engine::Key::PageUp);
    ASSERT_NE(history(), nullptr);
    EXPECT_LT(drawnAt("First."), drawnAt("Second,\non two lines."));
    EXPECT_LT(drawnAt("Second,\non two lines."), drawnAt("Shovel selected"));
    press(engine::Key::Up);
    press(engine::Key::Up);
    press(engine::Key::Up);  // past the oldest: nothing moves, nothing is said
    press(engine::Key::Down);
    press(engine::Key::Escape);
    EXPECT_EQ(history(), nullptr);
    EXPECT_EQ(said(), (Log{"say:Voice on. Shovel selected", "say:Shovel selected",
                           "say:Second, on two lines.", "say:First.", "say:Second, on two lines.",
                           "stop"}));
}

TEST_F(TextHistoryTest, ClosesWithItsOwnKeysAndTheWheelTurnedDownPastTheNewestLine) {
    text().displayTalkingText("Older.");
    text().displayTalkingText("Newer.");
    const struct {
        std::vector<engine::Key> keys;
        bool open;
    } cases[] = {
        {{engine::Key::PageUp}, true},
        {{engine::Key::PageUp, engine::Key::PageUp}, false},
        {{engine::Key::WheelUp, engine::Key::Escape}, false},
        // The wheel opens it, then scrolls: up to the older line, down to the newer, then out.
        {{engine::Key::WheelUp, engine::Key::WheelUp, engine::Key::WheelDown}, true},
        {{engine::Key::WheelUp, engine::Key::WheelUp, engine::Key::WheelDown,
          engine::Key::WheelDown},
         false},
        {{engine::Key::PageUp, engine::Key::Space, engine::Key::H, engine::Key::Right}, true},
    };
    for (const auto& c : cases) {
        for (const engine::Key key : c.keys) press(key);
        EXPECT_EQ(history() != nullptr, c.open) << c.keys.size() << " keys";
        if (history() != nullptr) press(engine::Key::Escape);
    }
}

TEST_F(TextHistoryTest, AnEmptyHistorySaysSo) {
    press(engine::Key::V);
    press(engine::Key::PageUp);
    EXPECT_GE(drawnAt(overlay::kHistoryEmpty), 0);
    EXPECT_EQ(said().back(), std::string("say:") + overlay::kHistoryEmpty);
}

TEST_F(TextHistoryTest, KeepsTheNewestLinesOnly) {
    overlay::TextHistory history;
    for (std::size_t n = 0; n < overlay::TextHistory::kKept + 10; ++n) {
        history.heard("line " + std::to_string(n));
        history.heard("");
    }
    ASSERT_EQ(history.lines().size(), overlay::TextHistory::kKept);
    EXPECT_EQ(history.lines().front(), "line 10");
    EXPECT_EQ(history.lines().back(), "line " + std::to_string(overlay::TextHistory::kKept + 9));
}

// While it is open the game beneath is held: no touch, no key and no time reaches the scene,
// which goes on, when it closes, from where it was.
TEST_F(TextHistoryTest, TheGameBeneathIsHeldWhileItIsOpen) {
    game.boot("morningHome7");  // the choice: its icons pop up one after another
    advance(100);
    press(engine::Key::PageUp);
    ASSERT_NE(history(), nullptr);
    advance(5000);
    const engine::Node& lastIcon = game.node("Images/WilliamSmile.png");
    EXPECT_LT(lastIcon.xScale, 0.1) << "the icons wait";
    game.tap(lastIcon.x, lastIcon.y);
    press(engine::Key::Enter);
    EXPECT_EQ(text().currentText(), "(Pick Icon to respond)") << "no icon was picked";
    press(engine::Key::PageUp);
    advance(1000);
    EXPECT_DOUBLE_EQ(lastIcon.xScale, 1);
    game.tap(lastIcon.x, lastIcon.y);
    EXPECT_NE(text().currentText(), "(Pick Icon to respond)");
}

TEST_F(TextHistoryTest, DoesNotOpenDuringAFilm) {
    game.boot("morningHomeStart");
    advance(100);
    press(engine::Key::PageUp);
    EXPECT_EQ(history(), nullptr);
    advance(1500);
    EXPECT_EQ(game.scene(), "morningHome1");
}

}  // namespace
}  // namespace overlay_test
