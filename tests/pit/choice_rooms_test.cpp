// The ladders, the planks and the pools: the plaques bring their arrows up, a shown arrow leads
// its way at once, a hidden one is inert.

#include <sstream>
#include <utility>

#include "overlay/layout.hpp"
#include "overlay/text_places.hpp"
#include "pit/choice_room.hpp"
#include "shell/core/music_player.hpp"
#include "tests/pit/fixture.hpp"

namespace {

using pit::ChoiceRow;

class ChoiceRooms : public pit::testing::PitTest {
  protected:
    // The centre of a way's arrow on the stage, where a finger finds it.
    static engine::Vec2 arrowAt(const pit::Way& way) {
        const double half = pit::kArrowSize / 2.0;
        return {way.arrow.topLeft.x + half, way.arrow.topLeft.y + half};
    }
    void tapArrow(const pit::Way& way) {
        const engine::Vec2 at = arrowAt(way);
        tap(at.x, at.y);
    }
    static const char* arrowName(std::size_t way) { return way == 0 ? "leftArrow" : "rightArrow"; }
};

TEST_F(ChoiceRooms, APlaqueBringsItsArrowUpAndSendsTheOtherAway) {
    for (const ChoiceRow& row : pit::choiceRooms()) {
        for (std::size_t way = 0; way < 2; ++way) {
            SCOPED_TRACE(row.room.scene + " " + arrowName(way));
            enter(row.room.scene);
            EXPECT_EQ(alpha("leftArrow"), 0);
            EXPECT_EQ(alpha("rightArrow"), 0);
            const pit::Way& read = row.ways[way];
            const pit::Way& other = row.ways[1 - way];
            // The other way first, then this one: the other arrow goes again.
            tapIn(other.plaque.region);
            game.advance(other.plaque.ms);
            tapIn(read.plaque.region);
            EXPECT_EQ(text(), read.plaque.words.arg);
            game.advance(read.plaque.ms);
            const engine::Node& shown = game.node(arrowName(way));
            const engine::Node& hidden = game.node(arrowName(1 - way));
            EXPECT_EQ(shown.alpha, 1);
            EXPECT_EQ(shown.rotation, read.arrow.shownAngle);
            EXPECT_EQ(shown.xScale, 1);
            EXPECT_EQ(hidden.alpha, 0);
            EXPECT_EQ(hidden.rotation, other.arrow.hiddenAngle);
            EXPECT_EQ(hidden.xScale, 0.7);

            // The hidden arrow takes no touch: what lies beneath it does, if anything.
            tapArrow(other);
            EXPECT_EQ(game.scene(), row.room.scene);
            tapArrow(read);
            EXPECT_EQ(game.scene(), read.arrow.leadsTo);
            EXPECT_FALSE(inTransition());
            EXPECT_NE(text(), read.plaque.words.arg);
        }
    }
}

TEST_F(ChoiceRooms, TheLastPlaqueReadHasTheLastWordHoweverFastTheyAreRead) {
    const ChoiceRow& ladders = pit::choiceRooms().front();
    enter("PitB");
    // The left arrow's 600 ms are not over when the right plaque is read.
    tapIn(ladders.ways[0].plaque.region);
    game.advance(100);
    tapIn(ladders.ways[1].plaque.region);
    game.advance(1000);
    EXPECT_EQ(alpha("leftArrow"), 0);
    EXPECT_EQ(alpha("rightArrow"), 1);
}

TEST_F(ChoiceRooms, AShownArrowTakesAFingerThatSlidesOntoIt) {
    const ChoiceRow& ladders = pit::choiceRooms().front();
    enter("PitB");
    tapIn(ladders.ways[0].plaque.region);
    game.advance(700);
    const engine::Vec2 at = arrowAt(ladders.ways[0]);
    game.touch(engine::TouchPhase::Began, 100, 100);
    game.touch(engine::TouchPhase::Moved, at.x, at.y);
    EXPECT_EQ(game.scene(), "PitBCGood");
}

TEST_F(ChoiceRooms, TheWaysThemselvesOnlyTalk) {
    const struct {
        const char* scene;
        pit::Region region;
        const char* text;
    } cases[] = {
        {"PitB", pit::kRedLadder, "Red ladder goes way up there.\nThere is a plaque on the left."},
        {"PitB", pit::kBlueLadder,
         "Blue ladder goes way up there.\nThere is a plaque on the right."},
        {"PitE", pit::kLeftPool, "It is a glowing pool of water.\nThere is a plaque on the left."},
        {"PitE", pit::kRightPool,
         "It is a glowing pool of water.\nThere is a plaque on the right."},
    };
    for (const auto& c : cases) {
        enter(c.scene);
        tapIn(c.region);
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(game.scene(), c.scene);
        EXPECT_EQ(alpha("leftArrow") + alpha("rightArrow"), 0);
    }
}

// A plaque's words read as its own only beside it: on the left half for the left plaque, on the
// right half for the right one. The planks' claims are too wide for either half and go above
// both plaques, in one place. Every plaque's words, shadow included, end clear of the stage's
// edges.
TEST_F(ChoiceRooms, APlaquesWordsShowOnItsOwnSideWhollyOnTheStage) {
    for (const ChoiceRow& row : pit::choiceRooms()) {
        for (std::size_t way = 0; way < 2; ++way) {
            SCOPED_TRACE(row.room.scene + " " + arrowName(way));
            enter(row.room.scene);
            tapIn(row.ways[way].plaque.region);
            game.advance(1000);
            const std::vector<engine::Node*> shown = game.harness().findAll(text());
            ASSERT_FALSE(shown.empty());
            const engine::Node& words = *shown.front();
            const double left = words.x - words.size().width / 2;
            const double right = words.x + words.size().width / 2 + 1;
            EXPECT_GE(left, overlay::places::kStageMargin);
            EXPECT_LE(right, engine::kStageWidth - overlay::places::kStageMargin);
            if (row.room.scene == "PitD") continue;
            EXPECT_EQ(left > 1024 / 2, way == 1) << "words start at x " << left;
        }
    }
}

// A first-time player reads a plaque's words without losing the plaques or the arrows under
// them: each line of the words (each piece of its band in the readable look) lies clear of both
// plaques, posts and all, and of both arrows, at either size of the text.
TEST_F(ChoiceRooms, APlaquesWordsCoverNoPlaqueAndNoArrowAtEitherSize) {
    struct Box {
        double left, top, right, bottom;
    };
    const auto boxOf = [](const engine::Node& node) {
        const engine::Size size = node.size();
        return Box{node.x - size.width / 2, node.y - size.height / 2, node.x + size.width / 2,
                   node.y + size.height / 2};
    };
    // The lines of the words shown, as TextPair lays its band: equal steps down the text.
    const auto linesOf = [&](const engine::Node& words, const std::string& content) {
        std::vector<std::string> lines;
        std::istringstream in(content);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        const Box all = boxOf(words);
        const double step = (all.bottom - all.top) / static_cast<double>(lines.size());
        const engine::TextStyle style = static_cast<const engine::Text&>(words).style();
        std::vector<Box> boxes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double width = game.engine().renderer().renderText(style, lines[i])->size.width;
            boxes.push_back({all.left, all.top + step * static_cast<double>(i), all.left + width,
                             all.top + step * static_cast<double>(i + 1)});
        }
        return boxes;
    };
    for (const bool readable : {false, true}) {
        game.services().text.setReadable(readable);
        for (const ChoiceRow& row : pit::choiceRooms()) {
            std::vector<std::pair<std::string, Box>> kept;
            for (const pit::Way& way : row.ways) {
                // The art paints each plaque 4 points inside the region a touch finds it in.
                const pit::Region& r = way.plaque.region;
                kept.push_back(
                    {way.plaque.name, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4}});
                const pit::Corner a = way.arrow.topLeft;
                kept.push_back(
                    {way.arrow.name, {a.x, a.y, a.x + pit::kArrowSize, a.y + pit::kArrowSize}});
            }
            for (std::size_t way = 0; way < 2; ++way) {
                SCOPED_TRACE(row.room.scene + " " + arrowName(way) + (readable ? " readable" : ""));
                enter(row.room.scene);
                tapIn(row.ways[way].plaque.region);
                game.advance(1000);
                std::vector<Box> lines;
                if (readable) {
                    for (const engine::Node* band :
                         game.harness().findAll(overlay::layout::kReadableBandImage)) {
                        lines.push_back(boxOf(*band));
                    }
                } else {
                    const std::vector<engine::Node*> shown = game.harness().findAll(text());
                    ASSERT_FALSE(shown.empty());
                    lines = linesOf(*shown.back(), text());
                }
                ASSERT_FALSE(lines.empty());
                for (const Box& line : lines) {
                    for (const auto& [name, thing] : kept) {
                        EXPECT_FALSE(line.left < thing.right && thing.left < line.right &&
                                     line.top < thing.bottom && thing.top < line.bottom)
                            << "a line from " << line.left << "," << line.top << " to "
                            << line.right << "," << line.bottom << " covers " << name;
                    }
                }
            }
        }
    }
}

TEST_F(ChoiceRooms, TheLeftPoolsPlaqueQuotesItsClaim) {
    enter("PitE");
    tapIn(pit::kLeftPoolPlaque);
    EXPECT_EQ(text(), "The plaque says:\n \"Your current wealth is based on chance.\"");
}

TEST_F(ChoiceRooms, ThePlanksSlideDownOutOfTheDark) {
    game.gotoScene("PitD");
    engine::Node& planks = game.node("Pit/PitD.jpg");
    EXPECT_EQ(planks.y, 128);
    EXPECT_EQ(planks.alpha, 0);
    EXPECT_EQ(alpha("Images/BlackFrame.jpg"), 1);
    // A plaque read while they slide answers at once.
    game.advance(400);
    tapIn(pit::kLeftPlankPlaque);
    EXPECT_EQ(text(),
              "The plaque says:\n \"Your father bribed your way into the elite\n  universities "
              "you attended.\"");
    game.advance(1000);
    EXPECT_EQ(planks.y, pit::kPlanksHeight / 2);
    EXPECT_EQ(planks.alpha, 1);
    EXPECT_EQ(alpha("Images/BlackFrame.jpg"), 0);
    EXPECT_EQ(alpha("leftArrow"), 1);
}

TEST_F(ChoiceRooms, TheMusicOfThePlaceOfChoicePlays) {
    for (const ChoiceRow& row : pit::choiceRooms()) {
        game.engine().events().dispatch(shell::kStopMyMusic);
        enter(row.room.scene);
        EXPECT_EQ(song(), "ambiencedramahorror.mp3") << row.room.scene;
    }
}

}  // namespace
