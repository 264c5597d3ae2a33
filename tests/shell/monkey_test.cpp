// The monkey's probe for a way on, on a scene where its own drags could undo each other.

#include "shell/session/monkey.hpp"

#include <gtest/gtest.h>

#include "engine/doubles/no_video.hpp"
#include "engine/doubles/null_renderer.hpp"
#include "engine/doubles/recording_audio.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_folder.hpp"
#include "game/all_scenes.hpp"
#include "game/picture_sizes.hpp"

namespace shell {
namespace {

// A maze quiz with one card placed on each side and one pulled back to the middle, as random
// drags leave them: the probe's first round pushes each card sideways, and a second round that
// chose its way afresh would pull every card it had placed back out (the quiz then never has
// all three placed, and the monkey called it stuck).
TEST(Monkey, TheProbeNeverUndoesWhatItsOwnDragsPlaced) {
    const engine::testing::TempFolder folder("quarn-monkey-probe");
    engine::Console console(false);
    engine::NullRenderer renderer(engine::testing::testAssetsDir(), console, game::pictureSize);
    engine::RecordingAudio audio;
    engine::NoVideo video;
    Session session({.renderer = renderer,
                     .audio = audio,
                     .video = video,
                     .console = console,
                     .saveDir = folder / "save",
                     .registerScenes = game::registerAllScenes,
                     .seed = 606,
                     .strict = true});
    session.game().boot("mazePuzzleB");
    ScriptRunner runner({session.engine(), session.game().services(), audio.effectsPlayed()});
    ASSERT_FALSE(
        runner.runLine("wait 1000\ndrag 540 228 427 228 300\n"
                       "drag 540 303 687 303 300\ndrag 540 379 398 379 300\nwait 500"));
    ASSERT_EQ(session.engine().director().currentName(), "mazePuzzleB");

    // Probed from the first event on: no random event comes between the rounds.
    Monkey monkey(session, runner,
                  {.events = 400, .seed = 606, .script = folder / "monkey.script", .patience = 0});
    const MonkeyReport report = monkey.run();
    EXPECT_EQ(report.failure.find("stuck on mazePuzzleB"), std::string::npos) << report.failure;
    EXPECT_GT(report.scenesSeen.size(), 1u);
}

}  // namespace
}  // namespace shell
