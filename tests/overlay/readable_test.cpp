// The readable look: T draws the captions larger on a darker band, says so on screen and aloud,
// and the settings file keeps it beside the voice; a caption that the larger type would run off
// the stage is broken afresh or lifted.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fixture.hpp"
#include "overlay/layout.hpp"
#include "overlay/readable_layout.hpp"
#include "overlay/setting_word.hpp"
#include "shell/session/settings.hpp"

namespace overlay_test {
namespace {

class ReadableTest : public OverlayTest {
  protected:
    void pressT() {
        engine().key(engine::Key::T, engine::KeyPhase::Down);
        engine().key(engine::Key::T, engine::KeyPhase::Up);
    }
    std::filesystem::path settingsFile() { return game.saveDir() / shell::kSettingsFile; }
    std::string settings() {
        std::ifstream in(settingsFile());
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    int textSize(const std::string& words) {
        const auto* text = dynamic_cast<const engine::Text*>(h().find(words));
        return text != nullptr ? text->style().size : 0;
    }
};

TEST_F(ReadableTest, TDrawsTheCaptionOnScreenAgainLargerOnABandAndBack) {
    text().displayTalkingText("A line.");
    advance(1000);
    EXPECT_EQ(textSize("A line."), 24);
    EXPECT_EQ(h().find(overlay::layout::kReadableBandImage), nullptr);
    pressT();
    advance(200);
    EXPECT_EQ(textSize("A line."), overlay::places::kReadableTextSize);
    const engine::Node* band = h().find(overlay::layout::kReadableBandImage);
    ASSERT_NE(band, nullptr);
    EXPECT_DOUBLE_EQ(band->alpha, 1);
    EXPECT_TRUE(isAt(*band, overlay::places::kTalkingX - overlay::places::kReadableMargin,
                     overlay::places::kTalkingShortY - overlay::places::kReadableMargin));
    EXPECT_EQ(text().currentText(), "A line.");
    pressT();
    advance(200);
    EXPECT_EQ(textSize("A line."), 24);
    EXPECT_EQ(h().find(overlay::layout::kReadableBandImage), nullptr);
}

// A scene that places things just below its captions (the quiz's cards, the pit's arrows) keeps
// the readable band above them; a caption placed below that line, or one that does not reach
// across to the thing, keeps its place.
TEST_F(ReadableTest, TheBandEndsAMarginAboveWhatTheSceneKeepsClear) {
    const double clear = 200;
    text().keepCaptionsAbove(clear);
    text().keepCaptionsAbove(150, 900, 1000);  // higher, but right of the words
    pressT();
    text().displayTextFadeOn("Picking stocks is mostly chance:\nmost do no better than a coin.");
    advance(1000);
    double bandFoot = 0;
    for (const engine::Node* piece : h().findAll(overlay::layout::kReadableBandImage)) {
        bandFoot = std::max(bandFoot, piece->y + piece->size().height / 2);
    }
    EXPECT_DOUBLE_EQ(bandFoot, clear - overlay::places::kReadableMargin);
    text().displayTalkingText("A line.");
    advance(1000);
    const engine::Node* band = h().find(overlay::layout::kReadableBandImage);
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(isAt(*band, overlay::places::kTalkingX - overlay::places::kReadableMargin,
                     overlay::places::kTalkingShortY - overlay::places::kReadableMargin));
}

// Heard as V's own switch is, whether the voice is on or off.
TEST_F(ReadableTest, TIsSaidOnScreenAndAloudWithTheVoiceOffOrOn) {
    pressT();
    advance(200);
    EXPECT_NE(h().find(overlay::kReadableOnWord), nullptr);
    EXPECT_EQ(game.speech().log(),
              std::vector<std::string>{std::string("say:") + overlay::kReadableOnWord})
        << "the voice is off";
    engine().key(engine::Key::V, engine::KeyPhase::Down);
    pressT();
    advance(200);
    EXPECT_NE(h().find(overlay::kReadableOffWord), nullptr);
    EXPECT_EQ(game.speech().log().back(), std::string("say:") + overlay::kReadableOffWord);
    const engine::Node& word = *h().find(overlay::kReadableOffWord);
    EXPECT_LE(word.x + word.size().width / 2, 1024 - overlay::layout::kSettingWordInset + 1e-6);
}

// The file keeps the voice's own line as it was (an earlier version reads it and passes over
// the rest) and a later version's line as it was; a reset leaves it alone.
TEST_F(ReadableTest, TheSettingIsKeptBesideTheVoiceAndALaterVersionsLinesStay) {
    std::ofstream(settingsFile()) << "voice on\nsubtitles large\n";
    {
        shell::testing::GameHarness again{unbooted(game.saveDir())};
        EXPECT_FALSE(again.services().text.isReadable()) << "off unless the file says on";
        again.engine().key(engine::Key::T, engine::KeyPhase::Down);
        again.services().store.resetVariables();
    }
    EXPECT_EQ(settings(), "voice on\nreadable on\nsubtitles large\n");
    shell::testing::GameHarness again{unbooted(game.saveDir())};
    EXPECT_TRUE(again.services().text.isReadable());
    EXPECT_TRUE(again.game().voice().isOn());
}

// A measure of ten points a character and thirty a line.
engine::Size tenByThirty(const std::string& words) {
    std::size_t lines = 1, longest = 0, current = 0;
    for (const char c : words) {
        current = c == '\n' ? 0 : current + 1;
        lines += c == '\n' ? 1 : 0;
        longest = std::max(longest, current);
    }
    return {10.0 * static_cast<double>(longest), 30.0 * static_cast<double>(lines)};
}

TEST(ReadableLayout, BreaksAfreshOnlyWhatRunsOffTheStageAndLiftsWhatFallsBelowIt) {
    const double margin = overlay::places::kStageMargin + 1;  // the shadow's point too
    const std::string wide(60, 'x');  // 600 points: from x 500 it runs off the stage
    const struct {
        const char* what;
        std::string text;
        engine::Vec2 place;
        std::string lines;
        double top;
    } cases[] = {
        {"fits: as it was", "Two\nlines.", {50, 140}, "Two\nlines.", 140},
        {"too wide: broken between words",
         "one two three four five six seven eight nine ten eleven twelve thirteen fourteen",
         {500, 100},
         "one two three four five six seven eight nine ten\neleven twelve thirteen fourteen",
         100},
        {"the writer's lines before the first too wide stay",
         "Says:\none two three four five six seven eight nine ten eleven\ntwelve",
         {500, 100},
         "Says:\none two three four five six seven eight nine ten\neleven twelve",
         100},
        {"too low: lifted to the margin", "a\nb\nc", {200, 550}, "a\nb\nc", 600 - margin - 90},
        {"a word wider than the room keeps a line of its own",
         "go " + wide + " on",
         {500, 100},
         "go\n" + wide + "\non",
         100},
        {"empty", "", {200, 470}, "", 470},
    };
    for (const auto& c : cases) {
        const overlay::ReadableLayout laid = overlay::layReadable(c.text, c.place, tenByThirty);
        EXPECT_EQ(laid.lines, c.lines) << c.what;
        EXPECT_DOUBLE_EQ(laid.topLeft.x, c.place.x) << c.what;
        EXPECT_DOUBLE_EQ(laid.topLeft.y, c.top) << c.what;
    }
}

}  // namespace
}  // namespace overlay_test
