// The readable look through the whole game: every caption the game shows, on its band, stays on
// the stage, and a conversation's stays on the ground its picture keeps calm for it.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/stage.hpp"
#include "overlay/layout.hpp"
#include "overlay/text_places.hpp"
#include "program/testing/game_harness.hpp"
#include "shell/session/script.hpp"

namespace game_test {
// Named rather than anonymous: the folder's tests compile as one unit.
namespace readable_captions {

namespace places = overlay::places;

class ReadableCaptions : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadableCaptions, StayOnTheStageAndOnTheirGround) {
    shell::testing::GameHarness game;
    std::set<std::string> faults;
    std::set<std::string> captions;  // every caption seen on a band
    const auto frame = [&] {
        for (const engine::Node* band :
             game.harness().findAll(overlay::layout::kReadableBandImage)) {
            captions.insert(game.services().text.currentText());
            const engine::Size size = band->size();
            const double left = band->x - size.width / 2, top = band->y - size.height / 2;
            const double right = left + size.width, bottom = top + size.height;
            const bool onStage = left >= 0 && top >= 0 && right <= engine::kStageWidth &&
                                 bottom <= engine::kStageHeight;
            // A talking text is the one at the talking x: it keeps to its pictures' calm ground.
            const bool talking = left == places::kTalkingX - places::kReadableMargin;
            const bool onGround =
                !talking || top >= places::kTalkingLongY - places::kReadableMargin;
            if (!onStage || !onGround) {
                faults.insert(game.scene() + ": \"" + game.services().text.currentText() +
                              "\" on a band from " + std::to_string(left) + "," +
                              std::to_string(top) + " to " + std::to_string(right) + "," +
                              std::to_string(bottom));
            }
        }
    };
    shell::ScriptRunner runner({.engine = game.engine(),
                                .services = game.services(),
                                .effectsPlayed = game.harness().audio().effectsPlayed(),
                                .afterFrame = frame,
                                .folder = QUARN_SCRIPTS});
    std::istringstream script(std::string("key t\ninclude ") + GetParam() + "\n");
    const shell::ScriptResult result = runner.run(script);
    // The harness draws nothing, so the script's shots cannot be written; every step before
    // that end must have passed.
    const bool onlyShotsUnwritten =
        !result.passed && result.message == "not every screenshot could be written";
    ASSERT_TRUE(result.passed || onlyShotsUnwritten) << result.line << ": " << result.message;
    EXPECT_TRUE(game.services().text.isReadable());
    EXPECT_GT(captions.size(), 100u) << "the whole game's captions were looked at";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(WholeGame, ReadableCaptions,
                         ::testing::Values("game.script", "game_quizzes_passed.script"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("TheHardWay")
                                                    : std::string("EveryQuizPassed");
                         });

}  // namespace readable_captions
}  // namespace game_test
