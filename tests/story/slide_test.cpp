// The conversation slide's touch rules, the ordered extras of Ian's talks and the choice slide.

#include <map>

#include "fixture.hpp"

namespace story_test {
namespace {

// Listeners take a snapshot of the game at the instant each music event is dispatched, which
// exposes the order of the slide's touch extras: stop the music, fade the text, record the talk,
// start the song, and then change the scene. The tests after it cover what a touch may do and
// when, and the last two follow the choice slide's icons from popping up to the pick.
TEST_F(StoryTest, LeavingIanConversation22StopsTheMusicRecordsTheTalkThenStartsTheTrailSong) {
    struct Moment {
        std::string event;
        bool textShown;
        bool talkRecorded;
        bool stillOnSlide;
    };
    std::vector<Moment> moments;
    // The game belongs to the fixture and outlives this body, while the listeners write to
    // `moments` by reference. Locals go in reverse order, so declaring this second ends the
    // listening first.
    const engine::Life listening;  // goes before `moments` does
    auto note = [&](const std::string& event) {
        // `event` is copied into the listener because the parameter may refer to a temporary that
        // is gone once `note` returns.
        game.engine().events().on(
            event,
            [&, event] {
                moments.push_back({event, services().text.isShown(),
                                   services().store.findVariable("ianTalkA"),
                                   game.scene() == "ianConversation22"});
            },
            listening.token());
    };
    game.gotoScene("ianConversation22");
    settle();
    // Listening starts after the arrival has settled, so only the leaving is recorded.
    note("StopMyMusic");
    note("PlayMyMusicC");
    h().audio().clearLog();
    tapPicture();

    // Stops the test before the two moments are indexed.
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(moments[0].event, "StopMyMusic");
    EXPECT_TRUE(moments[0].textShown) << "the text went before the music stopped";
    EXPECT_FALSE(moments[0].talkRecorded);
    EXPECT_EQ(moments[1].event, "PlayMyMusicC");
    EXPECT_FALSE(moments[1].textShown);
    EXPECT_TRUE(moments[1].talkRecorded) << "the trail song started before the talk was recorded";
    EXPECT_TRUE(moments[1].stillOnSlide) << "the scene changed before the trail song started";
    EXPECT_EQ(game.scene(), "PathCB");
    settle();
    EXPECT_EQ(h().audio().streamOn(engine::kMusicChannel), "forest.mp3");
    EXPECT_EQ(services().music.audibleSong(), "forest.mp3");
}

// The screwdriver is an exit extra and comes with any departure; ianTalkB is a touch extra and is
// recorded only when a touch moves the slide on.
TEST_F(StoryTest, IanConversation33HandsOverTheScrewdriverHoweverItIsLeft) {
    struct Way {
        const char* name;
        bool touch;  // a touch on the slide, or a go-to from elsewhere
    };
    for (const Way way : {Way{"by a touch", true}, Way{"by another go-to", false}}) {
        SCOPED_TRACE(way.name);
        // The second way needs this: the first has already recorded ianTalkB and handed over the
        // screwdriver.
        services().store.resetVariables();
        game.gotoScene("ianConversation33");
        settle();
        EXPECT_FALSE(services().inventory.checkForObject("screwDriver"));
        if (way.touch) {
            tapPicture();
        } else {
            game.gotoScene("ianConversation30");
        }
        EXPECT_TRUE(services().inventory.checkForObject("screwDriver"));
        EXPECT_EQ(services().store.findVariable("ianTalkB"), way.touch);
        settle();
    }
}

TEST_F(StoryTest, ATouchDuringTheIncomingCrossFadeDoesNothing) {
    game.gotoScene("morningHome2");
    settle();
    tapPicture();
    ASSERT_EQ(game.scene(), "morningHome3");
    game.advance(250);  // halfway through the cross-fade
    tapPicture();
    settle();
    EXPECT_EQ(game.scene(), "morningHome3");
    EXPECT_EQ(shownText(), story::lineFor("morningHome3"));
    // Shows that the early touch was dropped without leaving the slide deaf to the next one.
    tapPicture();
    EXPECT_EQ(game.scene(), "morningHome4");
}

TEST_F(StoryTest, OnlyTheBeginningOfATouchOnThePictureMovesOn) {
    game.gotoScene("pathConversation2");
    settle();
    // A touch the briefcase takes is not the slide's.
    openBriefcase();
    EXPECT_EQ(game.scene(), "pathConversation2");
    // Nor is one that only moves or ends here.
    const engine::Node& picture = node("TrailImages/WilliamPathA.jpg");
    // Sent without a beginning, straight onto the picture, so a slide that acted on any phase
    // would move here.
    game.touch(engine::TouchPhase::Moved, picture.x, picture.y);
    game.touch(engine::TouchPhase::Ended, picture.x, picture.y);
    EXPECT_EQ(game.scene(), "pathConversation2");
    EXPECT_EQ(shownText(), story::lineFor("pathConversation2"));
    tapPicture();
    EXPECT_EQ(game.scene(), "pathConversation3");
}

class ChoiceSlideTest : public StoryTest {
  public:
    // Keeps the order of `responseIcons()`, so index i means the same icon in both lists.
    std::vector<engine::Node*> icons() {
        std::vector<engine::Node*> found;
        for (const story::ResponseIcon& icon : story::responseIcons()) {
            found.push_back(&node(icon.image));
        }
        return found;
    }
};

TEST_F(ChoiceSlideTest, TheIconsPopUpOneAfterAnother) {
    game.gotoScene("morningHome7");
    const auto popping = icons();
    for (engine::Node* icon : popping) EXPECT_DOUBLE_EQ(icon->xScale, 0.01);
    // Each starts 200 ms after the one before, grows past its size and settles.
    for (std::size_t i = 0; i < popping.size(); ++i) {
        // Icon i starts at 200 * i ms and is looked at 150 ms into its own growth: at 150, 350 and
        // so on. The one after it is then still 50 ms from starting and must be at 0.01.
        game.advance(i == 0 ? 150 : 200);
        EXPECT_GT(popping[i]->xScale, 0.5) << "icon " << i;
        if (i + 1 < popping.size()) {
            EXPECT_DOUBLE_EQ(popping[i + 1]->xScale, 0.01) << "icon " << i + 1;
        }
    }
    // Brings the last icon to 550 ms after its start, by when it has shrunk back to its full size
    // of 1.
    game.advance(400);
    for (engine::Node* icon : popping) {
        EXPECT_DOUBLE_EQ(icon->xScale, 1);
        EXPECT_DOUBLE_EQ(icon->yScale, 1);
    }
}

// Each pass enters morningHome7 again, so it also shows that a pick does not outlast its visit:
// the picture must refuse the touch once more.
TEST_F(ChoiceSlideTest, EachPickSpeaksItsResponseAndOnlyThenThePictureMovesOn) {
    for (std::size_t picked = 0; picked < story::responseIcons().size(); ++picked) {
        SCOPED_TRACE(story::responseIcons()[picked].key);
        game.gotoScene("morningHome7");
        settle();
        tapPicture();
        EXPECT_EQ(game.scene(), "morningHome7") << "the picture moved on before a pick";
        EXPECT_EQ(shownText(), "(Pick Icon to respond)");

        // Fetched again on each pass, after the scene has been entered anew.
        const auto choices = icons();
        tapOn(*choices[picked]);
        EXPECT_EQ(shownText(), story::lineFor(story::responseIcons()[picked].key));
        // One second is enough for the icons not picked to vanish and shrink, yet leaves the
        // picked one partly visible. The touch below therefore lands on an icon that can still be
        // seen but no longer takes it.
        game.advance(1000);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (i == picked) {
                EXPECT_GT(choices[i]->alpha, 0) << "the picked icon fades over 3 seconds";
                EXPECT_DOUBLE_EQ(choices[i]->xScale, 1);
            } else {
                EXPECT_DOUBLE_EQ(choices[i]->alpha, 0);
                EXPECT_NEAR(choices[i]->xScale, 0.01, 1e-9);
            }
        }
        // The picked icon no longer answers: the touch on it reaches the picture.
        tapOn(*choices[picked]);
        EXPECT_EQ(game.scene(), "morningHome9");
        EXPECT_EQ(shownText(), story::lineFor("morningHome9"));
        settle();
    }
}

}  // namespace
}  // namespace story_test
