// The page's Save for offline on the start menu's second level: there only where the game has a
// copy to keep, in the corner across from Back, its line following the saving as it goes.

#include "engine/offline_copy.hpp"
#include "fixture.hpp"

namespace menus_test {
namespace {

constexpr const char* kSaveOffline = "Images/SaveOffline.png";
constexpr const char* kOfflineLine = "offline line";

// The page's copy as the test sets it: save() only starts the saving, as the page's does.
struct PageCopy : engine::OfflineCopy {
    State now{.total = 41'000'000};
    int saves = 0;
    State state() const override { return now; }
    void save() override {
        ++saves;
        now.phase = Phase::Saving;
    }
};

struct WithPageCopy {
    PageCopy copy;
};

class OfflineMenuTest : public WithPageCopy, public MenuTest {
  protected:
    OfflineMenuTest() : MenuTest({.offline = &copy}) {}

    std::string line() { return static_cast<engine::Text&>(node(kOfflineLine)).text(); }
};

using Phase = engine::OfflineCopy::Phase;

TEST_F(OfflineMenuTest, ComesAfterBackAndItsLineFollowsTheSaving) {
    openSecondLevel();
    const auto when = firstShown({kBack, kSaveOffline, kOfflineLine}, 3000);
    expectShownAfter(when, kBack, 2000);
    expectShownAfter(when, kSaveOffline, 2500);
    expectShownAfter(when, kOfflineLine, 2500);
    const engine::Node& button = node(kSaveOffline);
    EXPECT_DOUBLE_EQ(button.x - button.size().width / 2, 764);
    EXPECT_DOUBLE_EQ(button.y - button.size().height / 2, 540);
    EXPECT_EQ(line(), "to play with no network (41 MB)");

    tapOn(kSaveOffline);
    EXPECT_EQ(copy.saves, 1);
    EXPECT_EQ(played(kBeep4), 1);
    EXPECT_EQ(line(), "saving for offline: 0 of 41 MB");
    EXPECT_EQ(game.scene(), "StartMenu");

    // What the page reports next reaches the line within a moment, ending where the button ends.
    const struct {
        PageCopy::State state;
        const char* shown;
    } steps[] = {
        {{.phase = Phase::Saving, .have = 12'400'000, .total = 41'000'000},
         "saving for offline: 12 of 41 MB"},
        {{.phase = Phase::Failed, .have = 12'400'000, .total = 41'000'000, .failure = "no network"},
         "not saved: no network. Touch to try again"},
        {{.phase = Phase::Saved, .have = 41'000'000, .total = 41'000'000},
         "saved: the game plays with no network"},
    };
    for (const auto& step : steps) {
        copy.now = step.state;
        advance(300);
        EXPECT_EQ(line(), step.shown);
        const engine::Node& shown = node(kOfflineLine);
        EXPECT_DOUBLE_EQ(shown.x + shown.size().width / 2, 1004);
    }
}

// Without a pointer: the keys reach it as the last place of the second level.
TEST_F(OfflineMenuTest, TheKeysReachItAfterBack) {
    openSecondLevel();
    advance(3000);
    std::vector<std::string> names;
    for (const engine::Place& place : game.engine().placeFocus().places()) {
        names.push_back(place.name);
    }
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "Save for offline");
    game.engine().key(engine::Key::BackTab, engine::KeyPhase::Down);
    game.engine().key(engine::Key::Enter, engine::KeyPhase::Down);
    EXPECT_EQ(copy.saves, 1);
}

TEST_F(OfflineMenuTest, AFailedSavingIsTriedAgainByATouch) {
    copy.now = {.phase = Phase::Failed, .failure = "no room left on this device"};
    openSecondLevel();
    advance(3000);
    EXPECT_EQ(line(), "not saved: no room left on this device. Touch to try again");
    tapOn(kSaveOffline);
    EXPECT_EQ(copy.saves, 1);
    EXPECT_EQ(line(), "saving for offline...");
}

// The question takes the bottom of the stage: the control goes with Back, and Yes still answers.
TEST_F(OfflineMenuTest, TheResetQuestionPutsItAway) {
    saveGame();
    openSecondLevel();
    advance(3500);
    tapOn(kResetGame);
    advance(1000);
    EXPECT_FALSE(shown(kSaveOffline));
    EXPECT_FALSE(shown(kOfflineLine));
    game.tap(884, 568);
    EXPECT_EQ(copy.saves, 0);
    tapOn(kYes);
    EXPECT_EQ(game.scene(), "resetGame");
}

}  // namespace
}  // namespace menus_test
