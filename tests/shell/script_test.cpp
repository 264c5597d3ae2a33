// Robot-script commands, run on the whole game through the harness.

#include "shell/session/script.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/testing/temp_folder.hpp"
#include "test_scenes.hpp"

namespace shell {
namespace {

using testing::GameHarness;

class ScriptTest : public ::testing::Test {
  protected:
    ScriptTest() {
        testing::addPads(game, {"StartMenu", "PathA", "PathB"}, &touches);
        // The harness has booted before the pads are registered, so no start menu was there to go
        // to and a scene has to be chosen here.
        game.gotoScene("PathA");
    }

    Services& services() { return game.services(); }

    // Declared before the game and therefore destroyed after it, since the pads are given the
    // address of this log.
    testing::TouchLog touches;
    GameHarness game;
};

TEST_F(ScriptTest, TouchCommandsDeliverTheirPhasesWithoutTimePassing) {
    const double start = game.engine().now();
    // A tap is a press and a release at the same point with no move between, so these four
    // commands make five events. They are delivered at once, and the clock must read the same
    // afterwards.
    ASSERT_TRUE(game.run("press 10 20\nmove 30 40\nrelease 50 60\ntap 70 80\n").passed);
    EXPECT_EQ(game.engine().now(), start);
    using P = engine::TouchPhase;
    const std::vector<std::tuple<P, double, double>> expected = {{P::Began, 10, 20},
                                                                 {P::Moved, 30, 40},
                                                                 {P::Ended, 50, 60},
                                                                 {P::Began, 70, 80},
                                                                 {P::Ended, 70, 80}};
    // The loop below indexes both lists by the same number, so a difference in size has to end the
    // test here.
    ASSERT_EQ(touches.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [phase, x, y] = expected[i];
        EXPECT_EQ(touches.events[i].phase, phase) << i;
        EXPECT_EQ(touches.events[i].x, x) << i;
        EXPECT_EQ(touches.events[i].y, y) << i;
    }
}

TEST_F(ScriptTest, DragMovesOnceADisplayFrameAndWaitsDoNotDrift) {
    const std::int64_t frame = game.engine().frameCount();
    // At 60 frames a second, 100 ms are 6 frames with one move in each. The 120 points across are
    // split into steps of 20, so the first move is at x 20 and the sixth at 120. Event 0 is the
    // press, which puts the moves at 1 to 6.
    ASSERT_TRUE(game.run("drag 0 300 120 300 100").passed);
    EXPECT_EQ(game.engine().frameCount() - frame, 6);
    ASSERT_EQ(touches.events.size(), 8u);  // began, six moves, ended
    EXPECT_EQ(touches.events.front().phase, engine::TouchPhase::Began);
    EXPECT_EQ(touches.events[1].x, 20);
    EXPECT_EQ(touches.events[6].x, 120);
    EXPECT_EQ(touches.events.back().phase, engine::TouchPhase::Ended);

    std::string waits;
    // A wait of 10 ms is shorter than a frame of about 16.7 ms. Rounding each wait to whole frames
    // would give either 0 or 100 frames in all, while carrying the remainder over gives 1000 ms,
    // which is 60 frames.
    for (int i = 0; i < 100; ++i) waits += "wait 10\n";
    ASSERT_TRUE(game.run(waits).passed);
    EXPECT_EQ(game.engine().frameCount() - frame, 6 + 60);
}

TEST_F(ScriptTest, ExpectationsPassOrSayWhatWasFound) {
    game.engine().events().dispatch("PlayMyMusicE");
    // The variable is in data.txt as soon as it is added, which the "expect file" rows below rely
    // on.
    services().store.addVariable("MazeA");
    // This has to come after the play event, which stores its own song. The store now says
    // forest.mp3 while Demons.mp3 is audible, so "expect song", which asks the store, and "expect
    // music", which asks the player, must give different answers.
    services().store.saveCurrentSong("forest.mp3");
    services().text.displayTalkingText("Hello\nthere");

    struct Case {
        std::string script;
        std::string failure;  // "" when it passes
    };
    const std::vector<Case> cases = {
        {"expect scene PathA", ""},
        {"expect scene PathB", "1: expected scene PathB, found PathA"},
        {"# a comment\n\n  expect scene PathB   # trailing",
         "3: expected scene PathB, found PathA"},
        {"expect text \"Hello\\nthere\"", ""},
        {"expect text \"Hello there\"",
         "1: expected text \"Hello there\", found \"Hello\\nthere\""},
        {"expect text none", "1: expected text none, found \"Hello\\nthere\""},
        {"expect var MazeA\nexpect no-var MazeB", ""},
        {"expect var MazeAB", "1: expected var MazeAB, found the variable missing"},
        {"expect no-var MazeA", "1: expected no-var MazeA, found the variable saved"},
        {"expect no-item shovel", ""},
        {"expect item shovel", "1: expected item shovel, found the item missing"},
        {"expect song forest.mp3", ""},
        {"expect song none", "1: expected song none, found forest.mp3"},
        {"expect music Demons.mp3", ""},
        {"expect music none", "1: expected music none, found Demons.mp3"},
        {"expect shown PathA\nexpect shown Images/BlackFrame.jpg\nexpect hidden Nothing", ""},
        {"expect shown Nothing", "1: expected shown Nothing, found it hidden"},
        {"expect hidden PathA", "1: expected hidden PathA, found it shown"},
        {"wait", "1: wait needs 1 number(s)"},
        {"tap 1", "1: tap needs 2 number(s)"},
        {"tap 1 2 3", "1: unexpected \"3\" after tap"},
        {"wait -5", "1: wait needs a time from 0 to 3600000 ms"},
        {"wait 3600000.5", "1: wait needs a time from 0 to 3600000 ms"},
        {"wait 1e300", "1: wait needs a time from 0 to 3600000 ms"},
        {"drag 0 0 10 10 1e300", "1: drag needs a time from 0 to 3600000 ms"},
        {"tap 1e300 0", "1: tap needs points from -10240 to 10240"},
        {"press 0 -10241", "1: press needs points from -10240 to 10240"},
        {"drag 0 0 1e300 10 100", "1: drag needs points from -10240 to 10240"},
        {"random 1.5", "1: random needs a whole number from -1000000000 to 1000000000"},
        {"random 1e300", "1: random needs a whole number from -1000000000 to 1000000000"},
        {"random -1e10", "1: random needs a whole number from -1000000000 to 1000000000"},
        {"fly 1 2", "1: unknown command \"fly\""},
        {"go PathB\nexpect scene PathB\ngo PathA", ""},
        {"go Nowhere", "1: there is no scene Nowhere"},
        {"go", "1: go needs one scene name"},
        {"expect colour red", "1: unknown expectation \"colour\""},
        {"expect text \"open", "1: expect text needs \"TEXT\" or none"},
        {"expect scene", "1: expect scene needs a name"},
        {"expect file data.txt \"MazeA\\n\"\nexpect file inventorydata.txt none", ""},
        {"expect file data.txt \"\"", "1: expected file data.txt \"\", found \"MazeA\\n\""},
        {"expect file data.txt none", "1: expected file data.txt none, found \"MazeA\\n\""},
        {"expect file volumeData.txt \"1\\n\"",
         "1: expected file volumeData.txt \"1\\n\", found none"},
        {"expect file ../data.txt none",
         "1: expect file needs the name of a file in the save folder"},
        {"expect file data.txt", "1: expect file needs \"TEXT\" or none"},
        {"restart", "1: this run cannot restart the game"},
        {"include", "1: include needs a file name"},
        {"include no-such.script", "1: cannot include no-such.script"},
    };
    // Several rows lie just past a limit, such as 3600000.5 against 3600000 and -10241 against
    // -10240, so a limit that moves a little is noticed.
    for (const Case& c : cases) {
        const ScriptResult result = game.run(c.script);
        // Folding the result into one string lets a single comparison cover whether the script
        // failed, on which line and why.
        const std::string found =
            result.passed ? "" : std::to_string(result.line) + ": " + result.message;
        EXPECT_EQ(found, c.failure) << c.script;
    }
}

TEST_F(ScriptTest, IncludeRunsAScriptBesideItInPlaceAndNamesItsFailingLine) {
    const engine::testing::TempFolder folder("quarn-include");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
    };
    // The first line is a comment to the runner. PathB is on screen only because outer.script went
    // there, and the go at the end is what the last line of outer.script sees, as both act on the
    // same game.
    write("inner.script", "# options: --scene PathB\nexpect scene PathB\ngo PathA\n");
    write("outer.script", "go PathB\ninclude inner.script\nexpect scene PathA\n");
    write("failing.script", "go PathB\n\nexpect scene PathA\n");
    // A script that includes itself would never end, so it is the limit on depth that has to stop
    // it.
    write("self.script", "include self.script\n");
    auto run = [&](const std::string& script) {
        // The runner is built by hand because includes are looked up in the folder given as its
        // last field. The empty braces leave the fields between unset, and each call gets a new
        // runner.
        ScriptRunner runner({game.engine(),
                             services(),
                             game.harness().audio().effectsPlayed(),
                             {},
                             {},
                             {},
                             {},
                             folder.path()});
        std::istringstream in(script);
        return runner.run(in);
    };
    EXPECT_TRUE(run("include outer.script").passed);
    const ScriptResult failed = run("wait 10\ninclude failing.script\n");
    EXPECT_EQ(failed.line, 2);
    EXPECT_EQ(failed.message, "failing.script:3: expected scene PathA, found PathB");
    const ScriptResult endless = run("include self.script");
    EXPECT_NE(endless.message.find("include goes deeper than 8 scripts"), std::string::npos)
        << endless.message;
}

TEST_F(ScriptTest, AnEndlessLineIsAScriptThatCannotBeRead) {
    // One character more than the longest line is enough to be refused. The unreadable flag sets
    // this apart from an expectation that was not met.
    const ScriptResult result =
        game.run("expect scene PathA\n" + std::string(kLongestLine + 1, 'a') + "\n");
    EXPECT_FALSE(result.passed);
    EXPECT_TRUE(result.unreadable);
    EXPECT_EQ(result.line, 2);
    // The comment sign and the space take two characters, so this line has exactly the longest
    // length allowed. It also ends without a line break and must still be read.
    EXPECT_TRUE(game.run("expect scene PathA\n# " + std::string(kLongestLine - 2, 'a')).passed);
}

TEST_F(ScriptTest, AStopSignalEndsTheRunEvenInTheMiddleOfAWait) {
    int asked = 0;
    const std::int64_t frame = game.engine().frameCount();
    // The last field given is a function that the runner asks over and over whether to stop. It
    // answers 0 three times and SIGTERM from the fourth call on, so the stop arrives during the
    // wait and not before it. No real signal is raised.
    ScriptRunner runner(
        {game.engine(), services(), game.harness().audio().effectsPlayed(), {}, {}, [&] {
             return ++asked > 3 ? SIGTERM : 0;
         }});
    std::istringstream script("wait 3600000\nexpect scene Nowhere\n");
    const ScriptResult result = runner.run(script);
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.signal, SIGTERM);
    EXPECT_EQ(result.line, 1);
    EXPECT_LT(game.engine().frameCount() - frame, 60 * 10);  // a few seconds of an hour
}

TEST_F(ScriptTest, ExpectSoundLooksAtTheEffectsSinceTheLastOne) {
    SoundBank& sounds = services().sounds;
    sounds.play(sounds.footStepASFX);
    sounds.play(sounds.zingSwishSFX);
    EXPECT_TRUE(game.run("expect sound Zingy swish.mp3").passed);
    // The expectation before this one used up both effects, including the one it did not ask for,
    // so there is nothing left to find. The place reached is kept from one run to the next.
    const ScriptResult again = game.run("expect sound FootstepGraveA.wav");
    EXPECT_FALSE(again.passed);
    EXPECT_EQ(again.message, "expected sound FootstepGraveA.wav, found none");

    sounds.play(sounds.buzzerSFX);
    // Only the buzzer has played since the last look, so it alone is named in the failure.
    const ScriptResult other = game.run("expect sound ArcadeBeep03.wav");
    EXPECT_EQ(other.message, "expected sound ArcadeBeep03.wav, found buzzer.WAV");
}

TEST_F(ScriptTest, ForcedRandomOutsideTheDrawFailsTheScript) {
    ASSERT_TRUE(game.run("random 4").passed);
    // The forced value goes to the next draw, and 4 lies within 1 to 5, so it comes back as it is.
    EXPECT_EQ(game.engine().random().random(1, 5), 4);
    ASSERT_TRUE(game.run("random 9").passed);
    // The draw cannot give 9 from a range of 1 to 5. The script that forced it has already passed,
    // so the fault is reported by the next script run, even though that one only waits.
    game.engine().random().random(1, 5);
    const ScriptResult result = game.run("wait 10");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("random: forced 9"), std::string::npos) << result.message;
}

TEST_F(ScriptTest, SuspendWritesTheResumePointAndQuitEndsTheScript) {
    ASSERT_TRUE(game.run("suspend\nresume").passed);
    EXPECT_EQ(services().store.getCurrentLocation(), "PathA");
    game.gotoScene("PathB");
    // Quit ends the script as passed. The line after it names a scene that does not exist and
    // would fail if it were run.
    EXPECT_TRUE(game.run("quit\nexpect scene Nowhere").passed);
    EXPECT_EQ(services().store.getCurrentLocation(), "PathB");
}

// Two doors that note the touches they get, declared as the places they are.
class DoorsScene : public GameScene {
  public:
    DoorsScene(Services& services, testing::TouchLog& log) : GameScene(services), log_(log) {}
    void create(const engine::Params&) override {
        // The numbers are left edges, and both doors are 100 wide. The middle of the right door is
        // therefore at x 750, which is where the touch from Enter is expected.
        for (const auto& [name, left] :
             {std::pair{"the left door", 100.0}, {"the right door", 700.0}}) {
            engine::Image& door =
                engine().newImageRect(layer(), testing::kPadPicture, left, 200, {100, 100});
            // The name given here must be one that the scene's registry entry declares, and it is
            // what "until" and "expect focus" compare with.
            door.placeName = name;
            bind(door, [this](const engine::TouchEvent& event) {
                log_.events.push_back(event);
                return true;
            });
        }
    }

  private:
    // Held by reference, so the log has to outlive the scene.
    testing::TouchLog& log_;
};

// "until" presses a key or a button again and again until the focus is on the place named, and
// fails naming the places when a whole round never reaches it.
TEST_F(ScriptTest, KeysAndButtonsPressedUntilTheFocusIsOnAPlace) {
    game.registry().add({.name = "Doors",
                         .kind = "test",
                         .assets = {testing::kPadPicture},
                         .places = {"the left door", "the right door"}},
                        [this] { return std::make_unique<DoorsScene>(services(), touches); });
    game.gotoScene("Doors");
    // Moving the focus sends no touches. The two events counted below are the press and the
    // release from the single Enter, although the focus moves on several times after it.
    ASSERT_TRUE(game.run("key tab until the right door\nkey enter\n"
                         "key tab until the right door\npad down until the left door\n"
                         "expect focus the left door")
                    .passed);
    ASSERT_EQ(touches.events.size(), 2u);  // Enter touched the right door only
    EXPECT_EQ(touches.events[0].x, 750);
    // The press is repeated for one round only. A name that no place has must end in a failure and
    // not in an endless loop.
    const ScriptResult missing = game.run("key tab until the attic");
    EXPECT_FALSE(missing.passed);
    EXPECT_EQ(missing.message,
              "no place \"the attic\" in a whole round of the places: "
              "\"the left door\", \"the right door\"");
    // An "until" with no place after it is refused, and so is one after keydown, even when the
    // place exists.
    EXPECT_FALSE(game.run("key tab until").passed);
    EXPECT_FALSE(game.run("keydown tab until the left door").passed);
}

TEST_F(ScriptTest, SetUpCommandsRecordGiveAndGo) {
    // The scene change made by go needs no wait: the expectation on the scene holds in the same
    // run.
    ASSERT_TRUE(game.run("record MapAPiece4\ngive shovel\ngo PathB\n"
                         "expect var MapAPiece4\nexpect item shovel\nexpect scene PathB")
                    .passed);
    const ScriptResult unknown = game.run("go Nowhere");
    EXPECT_FALSE(unknown.passed);
    EXPECT_EQ(unknown.message, "there is no scene Nowhere");
    // A go that fails leaves the current scene as it was.
    EXPECT_EQ(game.scene(), "PathB");
    EXPECT_FALSE(game.run("give").passed);
}

TEST_F(ScriptTest, AShotThatCannotBeWrittenFailsTheScriptAtItsEnd) {
    ::testing::internal::CaptureStderr();
    const ScriptResult result = game.run("wait 10\nshot menu.png\nexpect scene PathA");
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.message, "not every screenshot could be written");
    EXPECT_NE(warning.find("menu.png"), std::string::npos);
}

// A script sent by someone else is replayed by a maintainer: what it names stays in the shots
// folder, beside the script, or among the game's own items.
TEST_F(ScriptTest, NamesInAScriptReachNothingOutsideItsFolders) {
    const engine::testing::TempFolder folder("quarn-script-names");
    std::ofstream(folder / "beside.script") << "expect scene PathA\n";
    std::filesystem::create_directory(folder / "sub");
    std::ofstream(folder / "sub" / "below.script") << "expect scene PathA\n";
    // The script below the folder and the link to it hold the same valid text as beside.script.
    // When they are refused, it can only be because of the name or the link, and not because of
    // what they say.
    std::filesystem::create_symlink(folder / "sub" / "below.script", folder / "link.script");
    const std::string shot = "1: shot needs a file name ending in .png, with no folder in it";
    auto include = [](const std::string& name) {
        return "1: include needs the name of a script beside this one, not \"" + name + "\"";
    };
    struct Case {
        std::string script;
        std::string failure;  // "" when it passes
    };
    // The accepted names, beside.script and shovel, stand among the refused ones to show that the
    // commands themselves work. The row with menu.png passes the check of the name and fails
    // later, with a different message.
    const std::vector<Case> cases = {
        // The renderer draws nothing, so the one shot taken fails at the end.
        {"shot menu.png", "1: not every screenshot could be written"},
        {"shot /tmp/quarn-escaped.png", shot},
        {"shot ../quarn-escaped.png", shot},
        {"shot sub/menu.png", shot},
        {"shot menu.txt", shot},
        {"shot .png/..", shot},
        {"shot \x1b[2J.png", shot},
        {"include beside.script", ""},
        {"include /etc/passwd", include("/etc/passwd")},
        {"include ../beside.script", include("../beside.script")},
        {"include sub/below.script", include("sub/below.script")},
        {"include ..", include("..")},
        {"include link.script", "1: cannot include link.script: not a plain file"},
        {"give shovel", ""},
        {"give ../../../tmp/picture",
         "1: give needs one of the game's items (PuzzleA, PuzzleAs, MapComplete, shovel, "
         "screwDriver, I_PitKeyA), not \"../../../tmp/picture\""},
    };
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        // A new runner for each row keeps a shot that failed in one from counting against the
        // next. The fourth field is the folder for shots and the last one the folder for includes.
        ScriptRunner runner({game.engine(),
                             services(),
                             game.harness().audio().effectsPlayed(),
                             folder / "shots",
                             {},
                             {},
                             {},
                             folder.path()});
        std::istringstream in(c.script);
        const ScriptResult result = runner.run(in);
        const std::string found =
            result.passed ? "" : std::to_string(result.line) + ": " + result.message;
        EXPECT_EQ(found, c.failure) << c.script;
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    // The one shot taken is in the shots folder; nothing else was asked of the renderer.
    EXPECT_NE(warnings.find((folder / "shots" / "menu.png").string()), std::string::npos)
        << warnings;
    // Both shot paths that lead out of the folder contain this word, so it would show up in the
    // warnings if the renderer had been asked for either.
    EXPECT_EQ(warnings.find("escaped"), std::string::npos) << warnings;
    // The refused give must also leave nothing behind in the inventory.
    EXPECT_FALSE(services().inventory.checkForObject("../../../tmp/picture"));
}

// A long game with the voice on says thousands of lines: the tap keeps the latest, and a reader
// still finds every line said since it last looked, as far back as they are kept.
TEST(SpeechTap, KeepsOnlyTheLatestLinesAndCountsThemAll) {
    engine::Silence silence;
    SpeechTap tap(silence);
    const std::size_t said = SpeechTap::kKeptLines + 5;
    for (std::size_t i = 0; i < said; ++i) tap.say(std::to_string(i));
    EXPECT_EQ(tap.count(), said);
    // This asks from the first line ever said. The lines that are gone are skipped without an
    // error, and the answer begins with the oldest one kept.
    const std::vector<std::string> kept = tap.since(0);
    ASSERT_EQ(kept.size(), SpeechTap::kKeptLines);
    EXPECT_EQ(kept.front(), "5");
    EXPECT_EQ(kept.back(), std::to_string(said - 1));
    // Positions count from the first line ever said and not from the oldest one kept. A reader can
    // therefore remember count() and later pass it to since, even after old lines were dropped.
    // Here said - 2 gives exactly the last two lines.
    EXPECT_EQ(tap.since(said - 2),
              (std::vector<std::string>{std::to_string(said - 2), std::to_string(said - 1)}));
    // A reader that has seen everything gets an empty list.
    EXPECT_TRUE(tap.since(said).empty());
}

TEST(ScriptFailure, NamesTheFileAndLineWithItsControlCharactersEscaped) {
    // The braces fill in whether the script passed, the line and the message, in that order. The
    // other fields keep their defaults.
    EXPECT_EQ(describeFailure("menu.script", {false, 7, "expected scene A, found B"}),
              "menu.script:7: expected scene A, found B");
    // A terminal's clear-screen, a forged second line, a C1 control and a DEL; the rest, UTF-8
    // letters among it, as it was.
    EXPECT_EQ(
        describeFailure("b\x1b[2J.script",
                        {false, 1, "unknown command \"\rquarn: passed\n\xc2\x9b\x7f\xc3\xa9\""}),
        "b\\x1b[2J.script:1: unknown command \"\\rquarn: passed\\n\\xc2\\x9b\\x7f\xc3\xa9\"");
}

}  // namespace
}  // namespace shell
