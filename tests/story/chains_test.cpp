// Every chain from its entry to its exit, and the extras the slides run on the way.

#include <functional>

#include "fixture.hpp"

namespace story_test {
namespace {

// Each row is walked by the test below, which jumps to `entry`, touches its way on and expects to
// stand on `exit` after exactly `touches` touches. The later tables work the same way for the
// music events and the briefcase, with the fixture's game entered at one slide per case.
struct Chain {
    const char* entry;
    const char* exit;
    int touches;  // one a slide, two on the choice slide
};

// The first row's 36 is slides 1 to 36 without morningHome8, which is 35, plus the second touch on
// the choice slide.
const Chain kChains[] = {
    {"morningHome1", "morningHomeEnd", 36},
    {"pathConversation1", "PathAMoney", 19},
    {"pathConversation22", "PathA", 6},
    {"pathConversationHint1", "PathA", 1},
    {"pathConversationHint2", "PathA", 1},
    {"pathConversationHint3", "PathA", 1},
    {"pathConversationHint4", "PathA", 1},
    {"pathConversationHint5", "PathA", 1},
    {"pathConversationHint6", "PathA", 1},
    {"pathConversationHint7", "PathA", 1},
    {"ianConversation1", "PathCB", 20},
    {"ianConversation30", "PathCB", 4},
    {"ianConversationNo", "PathCB", 1},
    {"ianConversationNoB", "PathCB", 1},
    {"PathBC", "PathBCDig", 1},
    {"pitConversation1", "PitA", 10},
    {"mazeConversation1", "MazePatternPuzzle", 13},
    {"mazeConversation20", "MazePatternPuzzleB", 11},
    {"mazeConversation30", "MazePatternPuzzleB", 10},
    {"mazeConversation25", "MazePatternPuzzleB", 8},
    {"mazeConversation30A", "MazeA", 12},
    {"mazeConversation30AA", "MazeA", 12},
};

// One game serves the whole table, so what an earlier chain recorded or picked up is still there
// for the later ones.
TEST_F(StoryTest, EveryChainRunsFromItsEntryToItsExitOneTouchASlide) {
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(std::string(chain.entry) + " to " + chain.exit);
        game.gotoScene(chain.entry);
        settle();
        int touches = 0;
        bool picked = false;
        // The bound allows one touch too many, so a chain that misses its exit stops and fails
        // instead of looping. With `touches` 1 the loop ends at 2.
        while (game.scene() != chain.exit && touches <= chain.touches) {
            const std::string slide = game.scene();
            // The pick leaves the scene where it is, so the choice slide comes round twice;
            // `picked` sends the second round to the picture.
            if (slide == story::kChoiceSlide && !picked) {
                EXPECT_EQ(shownText(), story::lineFor(slide));
                tapOn(node(story::responseIcons()[0].image));
                EXPECT_EQ(shownText(), story::lineFor(story::responseIcons()[0].key));
                picked = true;
            } else {
                // After the pick the choice slide shows the response's line, already checked
                // above.
                if (slide != story::kChoiceSlide) {
                    EXPECT_EQ(shownText(), story::lineFor(slide)) << "on " << slide;
                }
                tapPicture();
                EXPECT_NE(game.scene(), slide) << "the touch did not move on";
            }
            ++touches;
            // A touch during the cross-fade is ignored, so the next one has to wait for it to end.
            settle();
        }
        EXPECT_EQ(game.scene(), chain.exit);
        EXPECT_EQ(touches, chain.touches);
        game.advance(2000);  // an exit into a cut-scene lets its video end
    }
}

using Events = std::vector<std::string>;

struct MusicCase {
    const char* slide;
    bool touch;     // leave it with a touch
    Events events;  // dispatched by the slide, then by the scene it leads to
};

TEST_F(StoryTest, SlidesDispatchTheMusicEventsOfTheirRows) {
    const std::vector<MusicCase> cases = {
        {"morningHome1", false, {"PlayMyMusicB"}},
        {"ianConversation4", false, {"PlayMyMusicB"}},
        {"pitConversation1", false, {"PlayMyMusicD"}},
        {"mazeConversation1", false, {"PlayMyMusicB"}},
        {"morningHome2", true, {}},
        {"ianConversation3", true, {"StopMyMusic", "PlayMyMusicB"}},
        {"ianConversation22", true, {"StopMyMusic", "PlayMyMusicC"}},
        {"mazeConversation49", true, {"PlayMyMusicA"}},
    };
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.slide);
        musicEvents.clear();
        game.gotoScene(c.slide);
        settle();
        if (c.touch) {
            // Drops what arriving dispatched, so that `events` covers the leaving and the next
            // scene's entry.
            musicEvents.clear();
            tapPicture();
            settle();
        }
        EXPECT_EQ(musicEvents, c.events);
    }
}

struct BriefcaseCase {
    const char* slide;
    bool shownBefore;
    bool shownAfter;  // once the slide has been left
};

// pathConversation2 stands twice, shown and hidden, to prove that a slide without a briefcase rule
// leaves it as it was.
TEST_F(StoryTest, SlidesHideOrShowTheBriefcaseAsTheirRowsSay) {
    const std::vector<BriefcaseCase> cases = {
        {"pathConversation1", true, false},     {"mazeConversation1", true, false},
        {"mazeConversation47", true, false},    {"pathConversationHint3", false, true},
        {"pathConversationHint5", false, true}, {"pathConversation2", true, true},
        {"pathConversation2", false, false},
    };
    for (const BriefcaseCase& c : cases) {
        SCOPED_TRACE(std::string(c.slide) + (c.shownBefore ? " shown" : " hidden"));
        game.gotoScene(c.slide);
        // Set after the slide is entered, so neither the previous case nor the entry decides the
        // starting state.
        if (c.shownBefore) {
            services().inventory.showInventory();
        } else {
            services().inventory.hideInventory();
        }
        settle();
        tapPicture();
        settle();
        EXPECT_EQ(h().isShown(kBriefcase), c.shownAfter);
    }
}

}  // namespace
}  // namespace story_test
