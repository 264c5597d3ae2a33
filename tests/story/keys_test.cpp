// The keyboard plays the story as touches do: Space, Enter and the Right arrow on a slide or a
// touch-started cut-scene, and the hand cursor's question answered as the touch would be.

#include <gtest/gtest.h>

#include "fixture.hpp"

namespace story_test {
namespace {

void press(shell::testing::GameHarness& game, engine::Key key) {
    game.engine().key(key, engine::KeyPhase::Down);
    game.engine().key(key, engine::KeyPhase::Up);
}

TEST_F(StoryTest, EachAdvanceKeyMovesASlideOnButNotDuringTheCrossFade) {
    game.gotoScene("morningHome2");
    settle();
    const char* expected[] = {"morningHome3", "morningHome4", "morningHome5"};
    int i = 0;
    for (engine::Key key : {engine::Key::Space, engine::Key::Enter, engine::Key::Right}) {
        press(game, key);
        EXPECT_EQ(game.scene(), expected[i]) << engine::keyName(key);
        game.advance(250);  // halfway through the cross-fade
        press(game, key);
        settle();
        EXPECT_EQ(game.scene(), expected[i]) << engine::keyName(key);
        EXPECT_EQ(shownText(), story::lineFor(expected[i]));
        ++i;
    }
}

TEST_F(StoryTest, TheChoiceSlideTakesNoKeyUntilAResponseIsPicked) {
    game.gotoScene("morningHome7");
    settle();
    const engine::Node& first = node(story::responseIcons()[0].image);
    EXPECT_EQ(game.engine().takerAt({512, 100}), nullptr) << "no hand before a pick";
    EXPECT_EQ(game.engine().takerAt({first.x, first.y}), &first);
    press(game, engine::Key::Space);
    EXPECT_EQ(game.scene(), "morningHome7");
    game.tap(first.x, first.y);
    EXPECT_NE(game.engine().takerAt({512, 100}), nullptr);
    press(game, engine::Key::Space);
    EXPECT_EQ(game.scene(), "morningHome9");
}

TEST_F(StoryTest, AKeyStartsATouchStartedCutSceneOnceAndNothingTakesTheVideo) {
    game.gotoScene("morningHome36");
    settle();
    press(game, engine::Key::Enter);
    settle();
    ASSERT_EQ(game.scene(), "morningHomeEnd");
    EXPECT_NE(game.engine().takerAt({512, 300}), nullptr);
    press(game, engine::Key::Space);
    ASSERT_EQ(h().video().played().size(), 1u);
    EXPECT_EQ(game.engine().takerAt({512, 300}), nullptr);
    press(game, engine::Key::Space);  // neither plays it again nor hurries it
    game.advance(engine::Video::kNoVideoMs - 100);
    EXPECT_EQ(game.scene(), "morningHomeEnd");
    game.advance(100);
    EXPECT_EQ(game.scene(), "PathANessa");
    EXPECT_EQ(h().video().played().size(), 1u);
}

}  // namespace
}  // namespace story_test
