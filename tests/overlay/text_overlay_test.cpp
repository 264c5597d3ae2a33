// The text overlay: where each display call puts its pair, how it fades, and how one text
// replaces another.

#include <functional>
#include <optional>

#include "fixture.hpp"
#include "overlay/text_places.hpp"
#include "trail/puzzle_layout.hpp"

namespace overlay_test {
namespace {

using Display = void (overlay::TextOverlay::*)(const std::string&);

// Tests here find what is on screen by its words, so two texts alive at the same time need
// different content, or pairOf cannot tell them apart.
class TextOverlayTest : public OverlayTest {
  protected:
    // The white text and its black shadow showing `content`, or nulls.
    std::pair<engine::Text*, engine::Text*> pairOf(const std::string& content) {
        // Both stay null when no text shows the content, which is how the tests below check that a
        // pair has been removed. If several pairs match, the last one found wins.
        engine::Text* main = nullptr;
        engine::Text* shadow = nullptr;
        for (engine::Node* n : h().findAll(content)) {
            // The static_cast below checks nothing at run time, so nodes of other kinds have to be
            // skipped first.
            if (n->kind() != engine::NodeKind::Text) continue;
            auto* t = static_cast<engine::Text*>(n);
            (t->style().color == engine::Color{0, 0, 0} ? shadow : main) = t;
        }
        return {main, shadow};
    }
};

// One display call and what it should give: x and y are the top left corner of the white text,
// length is in bytes, and fadeIn is the milliseconds the fade lasts after the 350 ms wait.
struct Placement {
    const char* call;
    Display display;
    std::size_t length;
    double x, y;
    double fadeIn;
};

TEST_F(TextOverlayTest, EachCallPlacesItsPairAndFadesItInAfter350Ms) {
    using T = overlay::TextOverlay;
    // The talking rows sit on both sides of each threshold: 179 bytes still start at y 470, 180
    // move up to 410, and 350 move up to 370. The slow call chooses the same heights and differs
    // in its fade of 2500 ms.
    const Placement cases[] = {
        {"talking, 179 bytes", &T::displayTalkingText, 179, 200, 470, 500},
        {"talking, 180 bytes", &T::displayTalkingText, 180, 200, 410, 500},
        {"talking, 349 bytes", &T::displayTalkingText, 349, 200, 410, 500},
        {"talking, 350 bytes", &T::displayTalkingText, 350, 200, 370, 500},
        {"slow, 10 bytes", &T::displayTalkingTextSlow, 10, 200, 470, 2500},
        {"slow, 200 bytes", &T::displayTalkingTextSlow, 200, 200, 410, 2500},
        {"slow, 400 bytes", &T::displayTalkingTextSlow, 400, 200, 370, 2500},
        {"fade on", &T::displayTextFadeOn, 20, 50, 140, 500},
        {"fade on R", &T::displayTextFadeOnR, 20, 550, 150, 500},
        {"fade on right", &T::displayTextFadeOnRight, 20, 450, 150, 500},
        {"fade on top", &T::displayTextFadeOnTop, 20, 50, 12, 500},
        {"middle", &T::displayTextFadeTextMiddle, 20, 20, 10, 1000},
    };
    int serial = 0;
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.call);
        // Distinct texts of the given length, so that each pair can be found by its content.
        std::string content = std::to_string(serial++) + " ";
        // The number counts towards the length: the first row is "0 " and 177 letters, 179 bytes
        // in all. Without it, the rows of 20 bytes would share one content.
        content.resize(c.length, 'a');
        (text().*c.display)(content);
        auto [main, shadow] = pairOf(content);
        ASSERT_NE(main, nullptr);
        ASSERT_NE(shadow, nullptr);
        EXPECT_TRUE(isAt(*main, c.x, c.y));
        EXPECT_TRUE(isAt(*shadow, c.x + 1, c.y + 1));
        EXPECT_EQ(main->style().font, "Verdana");
        EXPECT_EQ(main->style().size, 24);
        EXPECT_EQ(shadow->style().size, 24);
        EXPECT_EQ(main->style().color, (engine::Color{255, 255, 255}));
        // The shadow lies beneath its text.
        const auto& layer = engine().stage().overlay().children();
        // Later children are drawn over earlier ones, so a lower position in the layer means
        // further beneath.
        auto place = [&](const engine::Node* n) {
            return std::find_if(layer.begin(), layer.end(),
                                [&](const auto& c) { return c.get() == n; });
        };
        EXPECT_LT(place(shadow), place(main));
        EXPECT_TRUE(text().isShown());
        EXPECT_EQ(text().currentText(), content);

        // At exactly 350 ms the wait is over but nothing is visible yet. Half the fade later,
        // alpha is about one half; for the slow call that is 350 + 1250 ms.
        advance(350);
        EXPECT_EQ(main->alpha, 0);
        EXPECT_EQ(shadow->alpha, 0);
        advance(c.fadeIn / 2);
        EXPECT_NEAR(main->alpha, 0.5, 0.02);
        advance(c.fadeIn / 2);
        EXPECT_EQ(main->alpha, 1);
        EXPECT_EQ(shadow->alpha, 1);
        // Clears the stage for the next row, whose pair would otherwise replace one that is still
        // visible.
        text().fadeOutText();
    }
}

// Words too long or too tall for their place move in just far enough to end a margin from the
// stage's edges, shadow included; along the other axis they stay where they were asked for.
TEST_F(TextOverlayTest, WordsTooLongForTheirPlaceStayClearOfTheStagesEdges) {
    using T = overlay::TextOverlay;
    // Eight lines of 15 bytes make 120, below the 180 that would raise the row. The text is
    // therefore asked for at y 470, and only its height moves it up.
    std::string eightLines;
    for (int line = 0; line < 8; ++line) eightLines += "a talking line\n";
    const struct {
        const char* call;
        Display display;
        std::string content;
        // The coordinate that must stay as asked for; empty on the axis where the text is expected
        // to move.
        std::optional<double> keptX, keptY;
    } cases[] = {
        {"a plaque's words on the right",
         &T::displayTextFadeOnR,
         "The plaque says:\n \"Your father cheated on your mother.\"",
         {},
         150},
        {"a long line on the right", &T::displayTextFadeOnRight, std::string(60, 'w'), {}, 150},
        {"eight lines talking", &T::displayTalkingText, eightLines, 200, {}},
    };
    // Within a rounding of the centre the stage keeps.
    const double margin = overlay::places::kStageMargin - 1e-6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        (text().*c.display)(c.content);
        auto [main, shadow] = pairOf(c.content);
        ASSERT_NE(main, nullptr);
        const engine::Vec2 at = overlay_test::topLeft(*main);
        const engine::Size size = main->size();
        EXPECT_GE(at.x, margin);
        EXPECT_GE(at.y, margin);
        // The extra 1 is the shadow, which reaches one point further right and down than the white
        // text.
        EXPECT_LE(at.x + size.width + 1, engine::kStageWidth - margin);
        EXPECT_LE(at.y + size.height + 1, engine::kStageHeight - margin);
        EXPECT_TRUE(isAt(*shadow, at.x + 1, at.y + 1));
        // With no kept value, the position is compared with itself, so only the margin checks
        // above bind that axis.
        EXPECT_NEAR(at.x, c.keptX.value_or(at.x), 1e-6);
        EXPECT_NEAR(at.y, c.keptY.value_or(at.y), 1e-6);
        text().fadeOutText();
    }
}

TEST_F(TextOverlayTest, OnlyTheLengthInBytesChoosesTheTalkingRow) {
    // Five lines but only 23 bytes: the number of lines does not raise the row.
    const std::string fiveLines = "one\ntwo\nthree\nfour\nfive";
    EXPECT_EQ(overlay::TextOverlay::talkingY(fiveLines), 470);
    // Line feeds count, and so does every byte of a character beyond ASCII.
    EXPECT_EQ(overlay::TextOverlay::talkingY(std::string(170, 'a') + std::string(10, '\n')), 410);
    std::string accented;
    for (int i = 0; i < 90; ++i) accented += "\xc3\xa9";  // 90 characters, 180 bytes
    EXPECT_EQ(overlay::TextOverlay::talkingY(accented), 410);
    EXPECT_EQ(overlay::TextOverlay::talkingY(""), 470);
}

TEST_F(TextOverlayTest, ASecondCallBeforeTheFirstFadesInKeepsTheFirstInvisible) {
    text().displayTalkingText("first");
    auto [firstMain, firstShadow] = pairOf("first");
    ASSERT_NE(firstMain, nullptr);
    // The first pair is destroyed during the loop below, so its raw pointers may be read only
    // while this token is alive.
    const auto firstLife = firstMain->lifeToken();
    // Still inside the first text's 350 ms wait. If its fade-in were not cancelled, it would begin
    // 150 ms after the second call.
    advance(200);
    text().displayTalkingText("second");
    auto [main, shadow] = pairOf("second");
    ASSERT_NE(main, nullptr);

    double seen = 0;
    // 120 frames are two seconds, well beyond the 850 ms the second text needs to appear fully.
    for (int frame = 0; frame < 120; ++frame) {
        advance(1000.0 / 60);
        if (firstLife.alive()) {
            seen = std::max({seen, firstMain->alpha, firstShadow->alpha});
        }
        const double sinceSecond = (frame + 1) * 1000.0 / 60;
        // The limit is inclusive: frame 20 ends at 21 * 1000 / 60 = 350 ms, where the second text
        // must still be invisible.
        if (sinceSecond <= 350) {
            EXPECT_EQ(main->alpha, 0) << sinceSecond;
        }
    }
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(main->alpha, 1);
    // The replaced pair is gone from the layer once it has faded.
    EXPECT_EQ(pairOf("first").first, nullptr);
    EXPECT_EQ(text().currentText(), "second");
}

TEST_F(TextOverlayTest, AVisibleTextFadesOutOver150MsWhileItsSuccessorWaits) {
    text().displayTextFadeOn("old");
    advance(1000);
    auto [oldMain, oldShadow] = pairOf("old");
    ASSERT_NE(oldMain, nullptr);
    ASSERT_EQ(oldMain->alpha, 1);
    text().displayTextFadeOnR("new");
    auto [main, shadow] = pairOf("new");
    // Half of the 150 ms fade. The tolerance is wide because a single frame at 60 per second
    // already changes alpha by about 0.11.
    advance(75);
    EXPECT_NEAR(oldMain->alpha, 0.5, 0.12);
    EXPECT_NEAR(oldShadow->alpha, 0.5, 0.12);
    // Now 225 ms after the call: the old pair is gone, while the new one waits until 350. The 125
    // ms further down complete that wait before the 500 ms fade.
    advance(150);
    EXPECT_EQ(pairOf("old").first, nullptr);
    EXPECT_EQ(pairOf("old").second, nullptr);
    EXPECT_EQ(main->alpha, 0);
    advance(125 + 500);
    EXPECT_EQ(main->alpha, 1);
    EXPECT_EQ(shadow->alpha, 1);
}

TEST_F(TextOverlayTest, TheMiddleTextFadesAwayByItselfButStaysShown) {
    text().displayTextFadeTextMiddle("passing");
    auto [main, shadow] = pairOf("passing");
    ASSERT_NE(main, nullptr);
    // The 350 ms wait plus this call's longer fade-in of 1000 ms.
    advance(1350);
    EXPECT_EQ(main->alpha, 1);
    advance(3000 - 1350);
    EXPECT_EQ(main->alpha, 1);
    EXPECT_EQ(shadow->alpha, 1);  // the shadow starts to go now
    advance(500);
    EXPECT_EQ(main->alpha, 1);  // fully visible until 3500 ms
    EXPECT_NEAR(shadow->alpha, 0.5, 0.02);
    // At 4000 ms the shadow has finished its fade, begun at 3000, and the text is halfway through
    // its own, begun at 3500.
    advance(500);
    EXPECT_NEAR(main->alpha, 0.5, 0.02);
    EXPECT_EQ(shadow->alpha, 0);
    advance(500);
    EXPECT_EQ(main->alpha, 0);  // gone at 4500 ms
    advance(2000);
    // Fading to nothing does not end the text: it counts as shown until another replaces it or
    // fadeOutText is called.
    EXPECT_TRUE(text().isShown());
    EXPECT_EQ(text().currentText(), "passing");
}

TEST_F(TextOverlayTest, FadeOutTextRemovesThePairAtOnceAndTwiceDoesNothingMore) {
    text().displayTextFadeTextMiddle("fading in");
    // 250 ms into the fade-in, so the pair is removed with its animations still pending.
    advance(600);
    ASSERT_GT(pairOf("fading in").first->alpha, 0);
    text().fadeOutText();
    EXPECT_EQ(pairOf("fading in").first, nullptr);
    EXPECT_EQ(pairOf("fading in").second, nullptr);
    EXPECT_FALSE(text().isShown());
    EXPECT_EQ(text().currentText(), "");
    // The baseline after removal. The second call must leave it unchanged, and so must the 5000 ms
    // that follow, which outlast the whole 4500 ms course of the removed text.
    const std::size_t objects = engine().stage().overlay().count();
    text().fadeOutText();
    EXPECT_FALSE(text().isShown());
    EXPECT_EQ(engine().stage().overlay().count(), objects);
    advance(5000);
    EXPECT_EQ(engine().stage().overlay().count(), objects);

    // An empty text is still a text: it replaces the one before.
    text().displayTextFadeOn("before");
    text().displayTextFadeOn("");
    // currentText is "" both for an empty text and for none, so only isShown tells the two apart.
    EXPECT_TRUE(text().isShown());
    EXPECT_EQ(text().currentText(), "");
    advance(1000);
    EXPECT_EQ(pairOf("before").first, nullptr);
}

TEST_F(TextOverlayTest, ATextStaysAboveTheNextScene) {
    // An empty scene, so the words found after the change can only come from the overlay, which
    // belongs to the stage and not to a scene.
    struct Blank : engine::Scene {};
    engine().director().registerScene("Blank", [] { return std::make_unique<Blank>(); });
    text().displayTalkingText("across the change");
    engine().director().gotoScene("Blank");
    advance(1500);
    EXPECT_TRUE(h().isShown("across the change"));
}

TEST_F(TextOverlayTest, AGroundFitsItsWordsBeneathThemAndComesAndGoesWithThem) {
    const std::string ground = trail::kRemarkGround;
    const double margin = overlay::places::kGroundMargin;
    text().displayTextFadeOn("on the ground\nof two lines", ground);
    auto [main, shadow] = pairOf("on the ground\nof two lines");
    ASSERT_NE(main, nullptr);
    // The ground is found by its image name, and this pointer is valid only until its text has
    // been replaced and has faded.
    engine::Node* under = h().find(ground);
    ASSERT_NE(under, nullptr);
    // Its margin round the words and their shadow, and beneath both.
    EXPECT_TRUE(isAt(*under, 50 - margin, 140 - margin));
    // The words, one point for the shadow, and a margin on both sides.
    EXPECT_NEAR(under->size().width, main->size().width + 1 + 2 * margin, 1e-6);
    EXPECT_NEAR(under->size().height, main->size().height + 1 + 2 * margin, 1e-6);
    const auto& layer = engine().stage().overlay().children();
    const auto place = [&](const engine::Node* n) {
        return std::find_if(layer.begin(), layer.end(),
                            [&](const auto& c) { return c.get() == n; });
    };
    EXPECT_LT(place(under), place(shadow));
    EXPECT_LT(place(under), place(main));
    // It fades in with the words, frame by frame.
    for (int frame = 0; frame < 60; ++frame) {
        // Compared on every frame, since a ground with its own timing could still agree at the
        // start and the end. The 60 frames cover the 850 ms of wait and fade.
        advance(1000.0 / 60);
        ASSERT_EQ(under->alpha, main->alpha) << frame;
    }
    EXPECT_EQ(under->alpha, 1);

    // Replaced, it fades out with its words; the next text, plain, has none.
    text().displayTextFadeOn("plain");
    advance(75);
    EXPECT_NEAR(under->alpha, 0.5, 0.12);
    // 175 ms after the replacement, past the 150 ms fade.
    advance(100);
    EXPECT_EQ(h().find(ground), nullptr);

    // Removed, it goes at once.
    text().displayTextFadeOn("again", ground);
    // Halfway through the fade-in, so the removal is tested on a ground that is still changing.
    advance(600);
    text().fadeOutText();
    EXPECT_EQ(h().find(ground), nullptr);
}

}  // namespace
}  // namespace overlay_test
