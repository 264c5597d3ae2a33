// The catalogue of bad inputs, played through the whole game: save folders damaged in every
// way a disk or another program can damage them, a folder that cannot be written or vanishes
// under the game, and a resume point naming every menu and pass-through scene. Each starts the
// game, which offers Continue only where the saved game can be continued, leads there, and
// plays a new game over what it cannot use; no save file it writes afterwards is damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/testing/temp_folder.hpp"
#include "program/testing/game_harness.hpp"
#include "shell/core/music_player.hpp"
#include "store/save_check.hpp"
#include "store/store.hpp"

namespace {

namespace fs = std::filesystem;
using shell::testing::GameHarness;
using namespace std::string_literals;

// These two stage pictures tell what the start menu offers. The tests tap the same point, (512,
// 350), for either, so they check which is shown before relying on where the tap leads.
constexpr const char* kContinue = "Images/Continue.png";
constexpr const char* kNewGame = "Images/NewGame.png";
constexpr const char* kRoom = "PathC";
constexpr const char* kFirstScene = "morningHomeStart";

void writeFile(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps the CRLF and NUL bytes as given. The stream is a temporary, closed at the
    // end of the statement, so the file is complete before a game is started on it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A game put away in PathC with a fact, an item, a song and a volume.
void saveAGame(const fs::path& folder) {
    // The values here must match those in kSavedFiles, which the damages receive as the file's
    // meant value, without the line end.
    writeFile(folder / store::kLocationFile, std::string(kRoom) + "\n");
    writeFile(folder / store::kVariablesFile, "MazeA\n");
    writeFile(folder / store::kInventoryFile, "shovel\n");
    writeFile(folder / store::kSongFile, "forest.mp3\n");
    writeFile(folder / store::kVolumeFile, "0.5\n");
}

std::string binaryJunk() {
    // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
    std::mt19937 random(19);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

// Appends whole copies until at least the wanted size is reached, so the result may run over:
// "shovel\n" for 3145728 bytes takes 449390 copies and ends 2 bytes above. The text must not be
// empty, or the loop would not end.
std::string repeated(const std::string& text, std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += text;
    return out;
}

// What a damage does to one file of a saved game.
struct Damage {
    const char* what;
    std::function<void(const fs::path& file, const std::string& value)> apply;
    // For the location file this decides whether Continue is expected; for the other files the
    // game is resumable either way.
    bool stillReads;  // the file's value still reads as it was meant
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> table = {
        {"binary junk", [](const fs::path& f, const std::string&) { writeFile(f, binaryJunk()); },
         false},
        {"3 MiB on one line",
         [](const fs::path& f, const std::string&) { writeFile(f, std::string(3 << 20, 'x')); },
         false},
        {"3 MiB of its own value, line after line",
         [](const fs::path& f, const std::string& value) {
             writeFile(f, repeated(value + "\n", 3 << 20));
         },
         true},
        {"a NUL byte in its value",
         [](const fs::path& f, const std::string& value) {
             // The NUL goes in after the second character, turning PathC into "Pa", NUL, "thC".
             // The s suffix is needed because a plain "\0" literal would be appended as an empty
             // string. Values must have at least two characters for substr.
             writeFile(f, value.substr(0, 2) + "\0"s + value.substr(2) + "\n");
         },
         false},
        {"CRLF line endings",
         [](const fs::path& f, const std::string& value) { writeFile(f, value + "\r\n"); }, true},
        {"a folder in its place",
         [](const fs::path& f, const std::string&) {
             // The file has to go first, since a directory cannot be created over an existing
             // file.
             fs::remove(f);
             fs::create_directory(f);
         },
         false},
    };
    return table;
}

struct SavedFile {
    const char* name;
    std::string value;
};

const SavedFile kSavedFiles[] = {{store::kLocationFile, kRoom},
                                 {store::kVariablesFile, "MazeA"},
                                 {store::kInventoryFile, "shovel"},
                                 {store::kSongFile, "forest.mp3"},
                                 {store::kVolumeFile, "0.5"}};

// Gives the faults found in the game's save folder, none if it is whole. A location counts as
// valid only if the store accepts it as a place to save and the registry knows the scene.
std::vector<std::string> faultsOf(GameHarness& game) {
    std::vector<std::string> songs;
    for (const auto& [event, song] : shell::MusicPlayer::songs()) songs.push_back(song);
    store::Store& store = game.services().store;
    // What the store still holds back must be on disk before the folder is examined.
    store.flush();
    return store::saveFolderFaults(game.saveDir(),
                                   {[&](const std::string& scene) {
                                        return store.checkForValidSaveLocation(scene) &&
                                               game.registry().has(scene);
                                    },
                                    songs});
}

bool shown(GameHarness& game, const char* name) {
    return game.engine().stage().isShown(name);
}

TEST(BadInputs, ADamagedSaveFileOfEveryKindIsContinuedWhereItCanBeAndReplacedByANewGame) {
    // Six damages on five files make thirty games, each in a fresh folder holding a whole save
    // with just one file damaged, so a failure points to one cause.
    for (const Damage& damage : damages()) {
        for (const SavedFile& saved : kSavedFiles) {
            SCOPED_TRACE(std::string(saved.name) + ": " + damage.what);
            const engine::testing::TempFolder folder("quarn-bad-save");
            saveAGame(folder.path());
            damage.apply(folder.path() / saved.name, saved.value);
            ::testing::internal::CaptureStderr();
            {
                // The game lives in an inner block so that it has shut down before the captured
                // error output is collected and the folder is removed.
                GameHarness game({.saveDir = folder.path()});
                game.advance(3000);
                // Only the location file decides this. Junk in the inventory still offers
                // Continue; junk in the location does not, while CRLF there does, because the
                // value still reads.
                const bool resumable = damage.stillReads || saved.name != store::kLocationFile;
                ASSERT_EQ(shown(game, kContinue), resumable);
                if (resumable) {
                    game.tap(512, 350);
                    game.advance(600);
                    EXPECT_EQ(game.scene(), kRoom);
                    // The way on still leads on, and a suspend keeps the place.
                    game.tap(600, 200);
                    game.advance(600);
                    EXPECT_EQ(game.scene(), "PathD");
                    game.engine().appEvent(engine::AppEvent::Suspend);
                    if (saved.name != store::kLocationFile || damage.stillReads) {
                        EXPECT_EQ(game.services().store.getCurrentLocation(), "PathD");
                    }
                } else {
                    ASSERT_TRUE(shown(game, kNewGame));
                    game.tap(512, 350);
                    game.advance(600);
                    EXPECT_EQ(game.scene(), kFirstScene);
                    // The new game starts from nothing; what it writes is whole.
                    EXPECT_FALSE(game.services().store.findVariable("MazeA"));
                    // A fact is added so that the check covers a variables file the new game has
                    // written itself.
                    game.services().store.addVariable("MapAPiece1");
                    game.engine().appEvent(engine::AppEvent::Suspend);
                    EXPECT_EQ(faultsOf(game), std::vector<std::string>{});
                }
            }
            ::testing::internal::GetCapturedStderr();
        }
    }
}

TEST(BadInputs, ASaveFolderThatIsAFileOrCannotBeMadeLetsTheGamePlayWithoutSaving) {
    const engine::testing::TempFolder folder("quarn-bad-folder");
    writeFile(folder / "a-file", "not a folder\n");
    // The first path is a file where the folder should be; the second cannot be created because
    // its parent is that file.
    for (const fs::path& saves : {folder / "a-file", folder / "a-file" / "saves"}) {
        SCOPED_TRACE(saves.string());
        ::testing::internal::CaptureStderr();
        GameHarness game({.saveDir = saves});
        game.advance(3000);
        EXPECT_FALSE(shown(game, kContinue));
        game.tap(512, 350);
        game.advance(2100);
        EXPECT_EQ(game.scene(), "morningHome1");
        game.services().store.addVariable("MazeA");
        game.engine().appEvent(engine::AppEvent::Suspend);
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        // The fact could not be stored, so it is not found even within the same session; play goes
        // on all the same.
        EXPECT_FALSE(game.services().store.findVariable("MazeA"));
        EXPECT_NE(warnings.find("cannot be saved"), std::string::npos) << warnings;
        // "not a folder" and its line end are 13 bytes, so the size shows that nothing was written
        // over or appended to the file.
        EXPECT_EQ(fs::file_size(folder / "a-file"), 13u);
    }
}

TEST(BadInputs, ASaveFolderThatVanishesDuringPlayIsMadeAgainByTheNextSave) {
    const engine::testing::TempFolder folder("quarn-vanishing");
    const fs::path saves = folder / "saves";
    GameHarness game({.saveDir = saves});
    game.gotoScene("PathC");
    game.services().store.addVariable("MazeA");
    // MazeA's record goes with the folder. Touching the piece then saves anew, which must create
    // the folder again, and the lost fact must not come back with it.
    fs::remove_all(saves);
    game.advance(600);
    game.tap(565, 395);  // piece 7: a fact and an item
    game.engine().appEvent(engine::AppEvent::Suspend);
    EXPECT_TRUE(game.services().store.findVariable("MapAPiece7"));
    EXPECT_FALSE(game.services().store.findVariable("MazeA"));
    EXPECT_EQ(game.services().store.getCurrentLocation(), "PathC");
    EXPECT_EQ(faultsOf(game), std::vector<std::string>{});
}

TEST(BadInputs, AResumePointOfAMenuOrAPassThroughSceneOffersNoContinue) {
    // fileSave is put in by name; the rest are picked from the registry by kind.
    std::vector<std::string> scenes = {"fileSave"};
    {
        // This game is not booted and serves only to read the registry; it is gone before the
        // games of the loop start.
        GameHarness game({.boot = false});
        for (const shell::SceneInfo& scene : game.registry().scenes()) {
            if (scene.kind == "start menu" || scene.kind == "menu screen" ||
                scene.kind == "showcase slide" || scene.kind == "pass-through") {
                scenes.push_back(scene.name);
            }
        }
    }
    // Kinds are matched by their text, so a renamed kind would silently drop its scenes. The lower
    // bound makes a sharply shortened list fail instead of passing with little tested.
    ASSERT_GE(scenes.size(), 14u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        const engine::testing::TempFolder folder("quarn-menu-resume");
        saveAGame(folder.path());
        // This replaces the resumable PathC of the saved game, leaving the other four files whole,
        // so the scene's name alone must keep Continue away.
        writeFile(folder / store::kLocationFile, scene + "\n");
        ::testing::internal::CaptureStderr();
        GameHarness game({.saveDir = folder.path()});
        game.advance(3000);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(shown(game, kContinue));
        ASSERT_TRUE(shown(game, kNewGame));
        game.tap(512, 350);
        EXPECT_EQ(game.scene(), kFirstScene);
        // The game it could not continue is kept.
        EXPECT_TRUE(fs::exists(folder / "previous" / store::kVariablesFile));
    }
}

}  // namespace
