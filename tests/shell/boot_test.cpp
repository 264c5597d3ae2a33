// Start-up, the sound bank, the scene registry, the instant-switch table and the application
// events, on the whole game as the program boots it.

#include <gtest/gtest.h>

#include <set>

#include "engine/atomic_file.hpp"
#include "shell/scene/game_scene.hpp"
#include "test_scenes.hpp"

namespace shell {
namespace {

using testing::GameHarness;

// The harness boots the game in its constructor unless told otherwise, so the audio log can be
// read straight away. The loads must stand at the very front of the log in the order of files(),
// because entry i is compared with file i. Any audio call that start-up made before them would
// shift every comparison.
TEST(Boot, LoadsTheTwelveEffectsFirstAndStartsSilent) {
    GameHarness game;
    const auto& files = SoundBank::files();
    ASSERT_EQ(files.size(), 12u);
    const auto& log = game.harness().audio().log();
    // The log may be longer than the bank, but a shorter one would be read past its end by the
    // loop below, so this has to stop the test and not just note a failure.
    ASSERT_GE(log.size(), files.size());
    std::set<std::string> globals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(log[i], "loadSound " + files[i].second);
        globals.insert(files[i].first);
    }
    // A set drops repeats, so equal sizes mean that no two entries of the bank share a name.
    EXPECT_EQ(globals.size(), files.size());
    EXPECT_TRUE(globals.count("footStepASFX") && globals.count("waterSplashSFX") &&
                globals.count("clickSFX"));

    const Services& services = game.services();
    EXPECT_FALSE(services.music.stopFlag());
    EXPECT_FALSE(services.inventory.isBuilt());
    EXPECT_TRUE(services.inventory.items().empty());
    EXPECT_EQ(services.text.currentText(), "");
}

TEST(Boot, SoundBankPlaysEachEffectByItsFile) {
    GameHarness game;
    SoundBank& sounds = game.services().sounds;
    // play takes a handle, either one the bank holds as a member or one that load returns for a
    // file name. The recording audio notes the file behind each handle in the order played, with
    // its exact spelling and case.
    sounds.play(sounds.buzzerSFX);
    sounds.play(sounds.zingSwishSFX);
    sounds.play(sounds.load("Scream.wav"));
    EXPECT_EQ(game.harness().audio().effectsPlayed(),
              (std::vector<std::string>{"buzzer.WAV", "Zingy swish.mp3", "Scream.wav"}));
}

TEST(Boot, GoesToTheStartMenuAtOnce) {
    // Boot is held back so that the start menu can be registered first. Booting before that would
    // leave no scene to go to.
    GameHarness game({.boot = false});
    testing::addPads(game, {"StartMenu"});
    game.boot();
    EXPECT_EQ(game.scene(), "StartMenu");
    // No time is advanced after boot. If the first scene were faded in, the transition would still
    // be running here.
    EXPECT_FALSE(game.engine().director().inTransition());
    EXPECT_EQ(game.engine().director().current()->layer().alpha, 1);
}

TEST(Boot, WithoutAStartMenuTheGameStillRuns) {
    GameHarness bare({.boot = false});
    // An unknown first scene leaves the current scene name empty and is not an error. The advance
    // and the Exit event then run with no scene at all, and with nothing to resume, the stored
    // location stays empty.
    bare.boot("NoSuchScene");
    bare.advance(100);
    EXPECT_EQ(bare.scene(), "");
    bare.engine().appEvent(engine::AppEvent::Exit);
    EXPECT_EQ(bare.services().store.getCurrentLocation(), "");
}

TEST(Registry, RegistersWithTheDirectorAndReplacesADoubleEntry) {
    GameHarness game({.boot = false});
    testing::addPads(game, {"PathA"});
    // PathA is registered already, as a pad. The kind checked below shows that the later entry is
    // the one kept, and the count shows that the earlier one is gone and not merely hidden behind
    // it.
    game.registry().add({.name = "PathA", .kind = "walk room", .targets = {"PathB"}}, [&] {
        return std::make_unique<testing::PadScene>(game.services(), nullptr);
    });
    EXPECT_TRUE(game.engine().director().hasScene("PathA"));
    // This must hold before the next check, which dereferences what find returns.
    ASSERT_NE(game.registry().find("PathA"), nullptr);
    EXPECT_EQ(game.registry().find("PathA")->kind, "walk room");
    EXPECT_EQ(std::count_if(game.registry().scenes().begin(), game.registry().scenes().end(),
                            [](const SceneInfo& s) { return s.name == "PathA"; }),
              1);
    EXPECT_FALSE(game.registry().has("PathZ"));
}

TEST(Navigation, AGoToSwitchesAtOnceOnlyWhereTheSceneDeclaresIt) {
    GameHarness game({.boot = false});
    testing::addPads(game, {"PitACGood", "PathA"});
    // The instant list belongs to the scene being left and names those of its targets that are
    // reached without a cross-fade. Here both scenes are allowed targets, but only PitACGood is
    // instant.
    game.registry().add(
        {.name = "PitAB",
         .kind = "test",
         .targets = {"PitACGood", "PathA"},
         .assets = {testing::kPadPicture},
         .instant = {"PitACGood"}},
        [&game] { return std::make_unique<testing::PadScene>(game.services(), nullptr); });
    game.gotoScene("PitAB");
    // The director hands back the base type. The cast is valid only because each scene registered
    // in this test is a PadScene.
    auto* pit = static_cast<testing::PadScene*>(game.engine().director().current());
    pit->go("PitACGood");
    EXPECT_FALSE(game.engine().director().inTransition());
    EXPECT_EQ(game.scene(), "PitACGood");

    // The current scene has to be fetched again, as the switch made the pad of PitACGood current
    // and pit points to the scene that was left.
    static_cast<testing::PadScene*>(game.engine().director().current())->go("PathA");
    EXPECT_TRUE(game.engine().director().inTransition());
    // The advance covers exactly one cross-fade, which must be enough to finish the change.
    game.advance(engine::kCrossFadeMs);
    EXPECT_FALSE(game.engine().director().inTransition());
    EXPECT_EQ(game.scene(), "PathA");
}

TEST(Navigation, AGoToTheSceneNeverDeclaredIsAFault) {
    GameHarness game({.boot = false});
    testing::addPads(game, {"PathA", "PathB"});
    // PathB is registered, so the director could show it. The fault comes only from the targets of
    // PathC, which name PathA and nothing else. It is thrown before the switch, which is why the
    // scene is still PathC afterwards.
    game.registry().add(
        {.name = "PathC", .kind = "test", .targets = {"PathA"}, .assets = {testing::kPadPicture}},
        [&game] { return std::make_unique<testing::PadScene>(game.services(), nullptr); });
    game.gotoScene("PathC");
    auto* room = static_cast<testing::PadScene*>(game.engine().director().current());
    EXPECT_THROW(room->go("PathB"), DeclarationFault);
    EXPECT_EQ(game.scene(), "PathC");

    // In the game itself the fault is a warning and the player still gets there.
    game.registry().setStrict(false);
    // No time is advanced before the next check, since the current name is that of the new scene
    // as soon as the go is made.
    room->go("PathB");
    EXPECT_EQ(game.scene(), "PathB");
}

// A scene that does, on demand, what a scene of the game may do to the game around it.
class Trespasser : public GameScene {
  public:
    explicit Trespasser(Services& services) : GameScene(services) {}
    // This picture is among the assets that Shed declares, so opening the scene raises no fault of
    // its own.
    void create(const engine::Params&) override { image(testing::kPadPicture, 0, 0); }
    using GameScene::act;
    using GameScene::give;
    using GameScene::record;
    using GameScene::recorded;
    void show(const std::string& picture) { image(picture, 0, 0); }
};

TEST(Navigation, ALoadAVariableOrAnItemOutsideTheDeclarationIsAFault) {
    GameHarness game({.boot = false});
    // The shovel stands in each of the four lists of uses, while lampLit and rope stand in none.
    // The faults further down therefore come from the name used and not from the kind of use.
    game.registry().add({.name = "Shed",
                         .kind = "test",
                         .assets = {testing::kPadPicture, "Images/GoUp.png"},
                         .uses = {.reads = {"shovel", "MapA*"},
                                  .writes = {"shovel"},
                                  .gives = {"shovel"},
                                  .takes = {"shovel"}}},
                        [&game] { return std::make_unique<Trespasser>(game.services()); });
    game.gotoScene("Shed");
    auto& shed = static_cast<Trespasser&>(*game.engine().director().current());
    store::Store& store = game.services().store;
    const std::vector<std::pair<std::string, std::function<void()>>> declared = {
        {"a declared picture", [&] { shed.show("Images/GoUp.png"); }},
        {"a declared read", [&] { shed.recorded("shovel"); }},
        {"a declared write", [&] { shed.record("shovel"); }},
        {"a declared item",
         [&] {
             // One call consults both the gives and the takes list. The shovel is added first, so
             // there is one to remove.
             shed.act({{shell::Op::AddObject, "shovel"}, {shell::Op::RemoveObject, "shovel"}});
         }},
    };
    for (const auto& [what, use] : declared) EXPECT_NO_THROW(use()) << what;

    const std::vector<std::pair<std::function<void()>, std::string>> faults = {
        {[&] { shed.show("Images/BackButton.png"); },
         "scene Shed loads asset Images/BackButton.png, which it does not declare"},
        {[&] { shed.recorded("lampLit"); },
         "scene Shed reads variable lampLit, which it does not declare"},
        {[&] { shed.record("lampLit"); },
         "scene Shed writes variable lampLit, which it does not declare"},
        {[&] {
             // A variable written by a step of act meets the same check as one written by record,
             // and the message is the same.
             shed.act({shell::Op::AddVariable, "lampLit"});
         },
         "scene Shed writes variable lampLit, which it does not declare"},
        {[&] { shed.give("rope"); }, "scene Shed gives item rope, which it does not declare"},
        {[&] {
             // The rope was never handed over, as the give before it threw. The fault is still
             // about the declaration and not about an item that is absent.
             shed.act({shell::Op::RemoveObject, "rope"});
         },
         "scene Shed takes item rope, which it does not declare"},
    };
    for (const auto& [use, fault] : faults) {
        // EXPECT_THROW checks only the type of an exception, so it is caught by hand to compare
        // its text as well. The ADD_FAILURE line is reached only when the use throws nothing.
        try {
            use();
            ADD_FAILURE() << "no fault: " << fault;
        } catch (const DeclarationFault& thrown) {
            EXPECT_EQ(thrown.what(), fault);
        }
    }
    // A fault stops the use before it happens: nothing was recorded.
    EXPECT_FALSE(store.findVariable("lampLit"));

    // In the game itself it is a warning, said once however often it happens, and the scene
    // gets its way.
    game.registry().setStrict(false);
    ::testing::internal::CaptureStderr();
    shed.record("lampLit");
    shed.recorded("lampLit");
    // The repeated read must add no line. A warning is remembered by the kind of use and the name
    // together, so the write and the read of lampLit still get one line each.
    shed.recorded("lampLit");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.findVariable("lampLit"));
    EXPECT_EQ(said,
              "scene Shed writes variable lampLit, which it does not declare\n"
              "scene Shed reads variable lampLit, which it does not declare\n");
}

TEST(AppEvents, EveryStorableSceneAndSuspendAndExitWriteTheResumePointOutsideTheMenus) {
    GameHarness game;
    testing::addPads(game, {"StartMenu", "PathBA", "MapForPit", "gameMOR1", "creditsMenu"});
    store::Store& store = game.services().store;
    // The rows share one store and build on each other. A scene that cannot be resumed must leave
    // the location set by an earlier row: StartMenu in the second row still expects PathBA, and
    // the last three rows all still expect MapForPit. Changing the order of the rows changes what
    // they should expect.
    const std::vector<std::tuple<std::string, engine::AppEvent, std::string>> cases = {
        {"PathBA", engine::AppEvent::Suspend, "PathBA"},
        {"StartMenu", engine::AppEvent::Suspend, "PathBA"},
        // The scene change itself keeps it, so a crash leaves a game to continue.
        {"MapForPit", engine::AppEvent::Resume, "MapForPit"},
        {"MapForPit", engine::AppEvent::Start, "MapForPit"},
        {"MapForPit", engine::AppEvent::Exit, "MapForPit"},
        {"gameMOR1", engine::AppEvent::Exit, "MapForPit"},
        {"creditsMenu", engine::AppEvent::Suspend, "MapForPit"},
        {"StartMenu", engine::AppEvent::Exit, "MapForPit"},
    };
    for (const auto& [scene, event, resumePoint] : cases) {
        game.gotoScene(scene);
        game.engine().appEvent(event);
        // After Resume and Start only the store is asked, further down.
        if (event == engine::AppEvent::Suspend || event == engine::AppEvent::Exit) {
            // A game suspended or closed may end without a word: it is on the disk already.
            EXPECT_EQ(engine::readCapped(game.saveDir() / store::kLocationFile, 100, false),
                      resumePoint + "\n")
                << scene;
        }
        EXPECT_EQ(store.getCurrentLocation(), resumePoint) << scene;
    }
}

TEST(AppEvents, ResumePointMustNameARegisteredScene) {
    GameHarness game;
    testing::addPads(game, {"PathC"});
    store::Store& store = game.services().store;
    store.saveCurrentLocation("PathC");
    EXPECT_EQ(store.getCurrentLocation(), "PathC");
    // An unregistered name does not leave PathC standing either. The answer becomes the empty
    // string, the same as when no location was ever saved.
    store.saveCurrentLocation("PathRemovedLongAgo");
    EXPECT_EQ(store.getCurrentLocation(), "");
}

TEST(AppEvents, ResetEmptiesTheInventoryInMemoryToo) {
    GameHarness game;
    testing::addPads(game, {"PathA"});
    game.gotoScene("PathA");
    game.services().inventory.addObject("shovel");
    // Without a shovel in hand first, the checks after the reset would pass and prove nothing.
    ASSERT_TRUE(game.services().inventory.checkForObject("shovel"));
    // The reset is asked of the store alone, yet the inventory keeps a list of its own. The next
    // check shows that the reset reaches that list, and the last one that the saved data is empty
    // too.
    game.services().store.resetVariables();
    EXPECT_FALSE(game.services().inventory.checkForObject("shovel"));
    std::vector<std::string> saved;
    game.services().store.getInventoryData(saved);
    EXPECT_TRUE(saved.empty());
}

}  // namespace
}  // namespace shell
