/*
 * Checks the store's saved facts, items, resume point, song and volume from both sides: through
 * the store's own answers and through the raw text on disk. Tests on the shared fixture save
 * through the store, then flush and read the file, or plant a file first and ask the store what it
 * makes of it. The order matters, because the store keeps in memory what it has read, and a file
 * planted after that goes unseen until a change such as a recovery or a restore. The later tests
 * build their own store to vary its folder or writing mode, or to check what is on the disk once
 * it has ended.
 */
#include "store/store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "temp_folder.hpp"

namespace store {
namespace {

using namespace std::string_literals;
using testing::readFile;
using testing::writeFile;

// Each test gets a fresh fixture, and so an empty folder and a store that has read nothing yet.
class StoreTest : public ::testing::Test {
  protected:
    std::filesystem::path at(const char* name) const { return folder.path() / name; }
    // What the file holds once the saves handed over are written.
    std::string saved(const char* name) {
        store.flush();
        return readFile(at(name));
    }

    // The order of these members matters: they are destroyed in reverse, so the store ends first
    // and can still write its waiting saves while the folder and the console exist.
    testing::TempFolder folder;
    engine::Console console;
    Store store{folder.path(), console};
};

TEST_F(StoreTest, MissingFilesGiveTheDefaults) {
    EXPECT_FALSE(store.findVariable("MazeA"));
    EXPECT_EQ(store.countVariablesStartingWith("MapA"), 0);
    // The item already in the list shows that loading adds to the caller's list and does not clear
    // it.
    std::vector<std::string> items{"kept"};
    store.getInventoryData(items);
    EXPECT_EQ(items, std::vector<std::string>{"kept"});
    EXPECT_EQ(store.getCurrentLocation(), "");
    EXPECT_EQ(store.getCurrentSong(), "");
    EXPECT_EQ(store.getVolumeSong(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));  // reading creates nothing
}

TEST_F(StoreTest, VariablesAreWholeLinesRecordedOnceInOrder) {
    store.addVariable("MazeA");
    store.addVariable("shovel");
    store.addVariable("MazeA");
    EXPECT_EQ(saved(kVariablesFile), "MazeA\nshovel\n");

    EXPECT_TRUE(store.findVariable("MazeA"));
    EXPECT_TRUE(store.findVariable("shovel"));
    // Near misses of a recorded name: longer, shorter, in another case, empty, or with a line
    // break or blank around it. A prefix match or a match ignoring case would accept some of them.
    for (const char* other : {"MazeAB", "Maze", "mazea", "MAZEA", "", "MazeA\n", " MazeA"}) {
        EXPECT_FALSE(store.findVariable(other)) << other;
    }
}

TEST_F(StoreTest, AddVariableEndsAnUnterminatedLastLineFirst) {
    // The file ends without a line break, so a plain append would give the single fact
    // "MazeAMazeB" and lose both names.
    writeFile(at(kVariablesFile), "MazeA");
    store.addVariable("MazeB");
    EXPECT_EQ(saved(kVariablesFile), "MazeA\nMazeB\n");
}

TEST_F(StoreTest, MapCountCountsEveryLineBeginningWithMapA) {
    for (const char* name : {"MapAPiece3", "MapAPieceF3", "MapA", "MapAnything", "shovel", "MapB",
                             "mapAPiece1", "Map"}) {
        store.addVariable(name);
    }
    // The four are MapAPiece3, MapAPieceF3, MapAnything and MapA itself; "Map" is too short and
    // "mapAPiece1" differs in case.
    EXPECT_EQ(store.countVariablesStartingWith("MapA"), 4);
}

TEST_F(StoreTest, InventoryIsRewrittenInListOrder) {
    store.saveInventory({"PuzzleA", "shovel", "screwDriver"});
    EXPECT_EQ(saved(kInventoryFile), "PuzzleA\nshovel\nscrewDriver\n");
    store.saveInventory({"shovel"});
    EXPECT_EQ(saved(kInventoryFile), "shovel\n");
    std::vector<std::string> items{"I_PitKeyA"};
    store.getInventoryData(items);
    EXPECT_EQ(items, (std::vector<std::string>{"I_PitKeyA", "shovel"}));

    // An empty list is a real save: it must wipe out the shovel saved before, not be skipped as
    // nothing to write.
    store.saveInventory({});
    EXPECT_EQ(saved(kInventoryFile), "");
}

// The game's rule is what its scenes declare (the menus may not be resume points); here a
// stand-in refuses two names.
TEST_F(StoreTest, ResumePointSkipsWhatTheRuleRefusesAndNA) {
    // The rule would accept "NA", so its refusal below comes from the store itself. A refused save
    // leaves the earlier PathBA in place.
    store.setResumableRule(
        [](const std::string& scene) { return scene != "StartMenu" && scene != "gameMOR2"; });
    store.saveCurrentLocation("PathBA");
    for (const char* refused : {"StartMenu", "gameMOR2", "NA"}) {
        store.saveCurrentLocation(refused);
        EXPECT_EQ(store.getCurrentLocation(), "PathBA") << refused;
    }
    // "startMenu" is accepted because only the spelling "StartMenu" is refused: names are compared
    // with their case.
    for (const char* accepted : {"MapForPit", "gameMOR1", "startMenu", "pathConversation3"}) {
        store.saveCurrentLocation(accepted);
        EXPECT_EQ(store.getCurrentLocation(), accepted);
    }
    EXPECT_EQ(saved(kLocationFile), "pathConversation3\n");
}

TEST_F(StoreTest, ResumePointNamingNoKnownSceneReadsAsNone) {
    // The validator acts on reading, not on saving: PathRemoved is written as given, yet reads
    // back as no resume point.
    store.setSceneValidator([](const std::string& name) { return name == "PathA"; });
    store.saveCurrentLocation("PathA");
    EXPECT_EQ(store.getCurrentLocation(), "PathA");
    store.saveCurrentLocation("PathRemoved");
    EXPECT_EQ(store.getCurrentLocation(), "");
    EXPECT_EQ(saved(kLocationFile), "PathRemoved\n");  // the file itself is kept
}

TEST_F(StoreTest, SongIsRewrittenWhateverItIs) {
    store.saveCurrentSong("forest.mp3");
    EXPECT_EQ(store.getCurrentSong(), "forest.mp3");
    // "NA" is refused as a resume point but is an ordinary value for a song, so it replaces the
    // one before.
    store.saveCurrentSong("NA");
    EXPECT_EQ(store.getCurrentSong(), "NA");
    EXPECT_EQ(saved(kSongFile), "NA\n");
}

TEST_F(StoreTest, VolumeIsWrittenWithUpToFourteenSignificantDigits) {
    // One third shows the limit with fourteen threes, while 0.1 shows that no trailing zeros or
    // rounding noise are written. NaN has no nearer end to be clamped to and is written as full
    // volume.
    const std::vector<std::pair<double, std::string>> cases = {
        {1, "1\n"},
        {0.5, "0.5\n"},
        {0, "0\n"},
        {0.25, "0.25\n"},
        {1.0 / 3, "0.33333333333333\n"},
        {0.1, "0.1\n"},
        {1.7, "1\n"},  // a slider never goes beyond its ends
        {-0.5, "0\n"},
        {std::numeric_limits<double>::quiet_NaN(), "1\n"},
    };
    for (const auto& [volume, text] : cases) {
        store.saveVolume(volume);
        EXPECT_EQ(saved(kVolumeFile), text) << volume;
    }
    store.saveVolume(0);
    EXPECT_EQ(store.getVolumeSong(), 0);  // silence, not a missing volume
}

TEST_F(StoreTest, SingleValueFilesYieldTheirLastLine) {
    // Each file holds two values, and the later one counts. The song's last line has no line break
    // and must still be found.
    writeFile(at(kVolumeFile), "0.2\n0.7\n");
    writeFile(at(kLocationFile), "PathA\nPathB\n");
    writeFile(at(kSongFile), "forest.mp3\nDemons.mp3");
    EXPECT_DOUBLE_EQ(store.getVolumeSong(), 0.7);
    EXPECT_EQ(store.getCurrentLocation(), "PathB");
    EXPECT_EQ(store.getCurrentSong(), "Demons.mp3");
}

TEST_F(StoreTest, DamagedVolumeReadsAsOneAndNumbersAreClamped) {
    // Text that is not wholly a finite number gives 1, so "0.5abc" is not read as 0.5 and "-inf"
    // is not clamped to 0 as "-0.2" is. Blanks and a carriage return around a number are
    // tolerated. The s suffix on the last content keeps the text after its NUL byte, which a plain
    // literal would lose.
    const std::vector<std::pair<std::string, double>> cases = {
        {"", 1},      {"\n", 1},         {"abc\n", 1},    {"nan\n", 1},          {"NaN\n", 1},
        {"inf\n", 1}, {"-inf\n", 1},     {"0.5abc\n", 1}, {"1.5\n", 1},          {"-0.2\n", 0},
        {"1e9\n", 1}, {" 0.5\r\n", 0.5}, {"0.4", 0.4},    {"\x01\x02\xff\n", 1}, {"0.3\0x\n"s, 1},
    };
    for (const auto& [content, volume] : cases) {
        writeFile(at(kVolumeFile), content);
        // Read as a start reads it: the store's own memory holds what it read first.
        EXPECT_DOUBLE_EQ(Store(folder.path(), console).getVolumeSong(), volume)
            << '"' << content << '"';
    }
}

TEST_F(StoreTest, JunkAndBinaryLinesNeverPassForNames) {
    // "\x7f" "ELF" ends its escape before the E; the rest shows where the NUL bytes are.
    const std::string junk =
        "\x7f"
        "ELF\x02\x01\nMaze\0A\nMazeA\n\xff\xfe\n"s;
    // The files are planted before the first question to the store, since later changes would be
    // hidden by what it remembers.
    writeFile(at(kVariablesFile), junk);
    writeFile(at(kInventoryFile), "shovel\n\0\0\0\n\nscrew\x01\nPuzzleA\n"s);
    writeFile(at(kLocationFile), "Path\0A\n"s);
    writeFile(at(kSongFile), "forest\0.mp3\n"s);

    EXPECT_TRUE(store.findVariable("MazeA"));
    // "Maze" stands before a NUL byte in the junk; code that treated the line as a C string would
    // stop there and find it.
    EXPECT_FALSE(store.findVariable("Maze"));
    std::vector<std::string> items;
    store.getInventoryData(items);
    EXPECT_EQ(items, (std::vector<std::string>{"shovel", "PuzzleA"}));
    EXPECT_EQ(store.getCurrentLocation(), "");
    EXPECT_EQ(store.getCurrentSong(), "");

    store.addVariable("shovel");  // the damaged lines are kept as they were
    EXPECT_EQ(saved(kVariablesFile), junk + "shovel\n");
}

TEST_F(StoreTest, HugeFilesAreReadUpToACapAndNeverLost) {
    // Three times the cap for single values, so a file holding this junk cannot be read whole
    // under that cap.
    const std::string junk(kMaxReadBytes * 3, 'x');
    writeFile(at(kVariablesFile), "MapAPiece1\n" + junk + "\nMazeA\n");
    EXPECT_TRUE(store.findVariable("MapAPiece1"));
    EXPECT_EQ(store.countVariablesStartingWith("MapA"), 1);
    store.addVariable("shovel");
    EXPECT_EQ(saved(kVariablesFile), "MapAPiece1\n" + junk + "\nMazeA\nshovel\n");

    // The resume point comes after the junk, so it is found only if the end of the file is read,
    // not its beginning.
    writeFile(at(kLocationFile), junk + "\nPathC\n");
    EXPECT_EQ(store.getCurrentLocation(), "PathC");
    writeFile(at(kVolumeFile), junk);  // one endless line
    EXPECT_EQ(store.getVolumeSong(), 1);
}

TEST_F(StoreTest, ALineCutByTheReadingCapIsNeverReadAsAFact) {
    // "MazeAB" straddles the facts' cap right after its "MazeA".
    std::string facts;
    while (facts.size() < kMaxListBytes - 5) facts += std::string(999, 'x') + "\n";
    // Leaves exactly five bytes before the cap, and the line break set next makes "MazeAB" start a
    // line of its own. Its "MazeA" then fills those five bytes and the "B" falls outside.
    facts.resize(kMaxListBytes - 5);
    facts.back() = '\n';
    writeFile(at(kVariablesFile), facts + "MazeAB\n");
    EXPECT_FALSE(store.findVariable("MazeA"));
    EXPECT_FALSE(store.findVariable("MazeAB"));
    // Past the cap a fact would never be read back: it is not recorded, and that is said.
    ::testing::internal::CaptureStderr();
    store.addVariable("MazeC");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
    // The planted file is the cap less 5 bytes plus the 7 of "MazeAB" and its line break, so the
    // cap plus 2: the refused fact added nothing.
    EXPECT_EQ(std::filesystem::file_size(at(kVariablesFile)), kMaxListBytes + 2);

    // The tail of a single-value file, cut right before the "PathA" that ends a line of junk.
    store.setSceneValidator([](const std::string& scene) { return scene == "PathA"; });
    // The file is 9 bytes plus the cap less 5, so 4 bytes over the cap. Its last capful starts
    // just after "junk" and begins with "PathA", the one name the validator accepts, so taking the
    // cut piece for a whole line would give a false resume point.
    writeFile(at(kLocationFile), "junkPathA" + std::string(kMaxReadBytes - 5, '\n'));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.getCurrentLocation(), "");
    ::testing::internal::GetCapturedStderr();
}

TEST_F(StoreTest, ResetEmptiesEveryFileThenRunsTheHook) {
    int hookCalls = 0;
    // The hook calls back into the store, as it flushes through saved, so a reset must be able to
    // take a flush while its hook runs.
    store.setResetHook([&] {
        ++hookCalls;
        EXPECT_EQ(saved(kSongFile), "");  // the files are empty by then
    });
    store.addVariable("MapAPiece2");
    store.saveInventory({"shovel"});
    store.saveCurrentLocation("PathA");
    store.saveCurrentSong("forest.mp3");
    store.saveVolume(0.3);

    store.resetVariables();
    EXPECT_EQ(hookCalls, 1);
    for (const char* name :
         {kVariablesFile, kInventoryFile, kLocationFile, kVolumeFile, kSongFile}) {
        // Checked apart from the content: a reset leaves the files in place and empty, it does not
        // delete them.
        EXPECT_TRUE(std::filesystem::exists(at(name))) << name;
        EXPECT_EQ(saved(name), "") << name;
    }
    // The answers must fall back to the defaults too, so what the store remembered has to go along
    // with the files.
    EXPECT_EQ(store.getVolumeSong(), 1);
    EXPECT_EQ(store.getCurrentLocation(), "");
    EXPECT_EQ(store.getCurrentSong(), "");
    EXPECT_FALSE(store.findVariable("MapAPiece2"));
    EXPECT_EQ(store.countVariablesStartingWith("MapA"), 0);
    std::vector<std::string> items;
    store.getInventoryData(items);
    EXPECT_TRUE(items.empty());
}

// The answers come from memory once a file is read; the changes that rewrite the files behind
// the saves (the start's mending, a restore) are read afresh. Files planted behind the store's
// back stand in for what those changes leave.
TEST_F(StoreTest, AnswersComeFromMemoryAndAChangeOfTheFilesIsReadAfresh) {
    // Writes straight to the disk, past the store, so that nothing it remembers is updated.
    const auto plant = [&](const std::filesystem::path& into, const char* fact, const char* item,
                           const char* scene) {
        std::filesystem::create_directories(into);
        writeFile(into / kVariablesFile, fact + "\n"s);
        writeFile(into / kInventoryFile, item + "\n"s);
        writeFile(into / kLocationFile, scene + "\n"s);
    };
    const auto answers = [&] {
        std::vector<std::string> items;
        store.getInventoryData(items);
        // at() throws on an empty list, so a store that read nothing fails the test instead of
        // reading beyond the end.
        return store.variables().at(0) + " " + items.at(0) + " " + store.getCurrentLocation();
    };
    plant(folder.path(), "MazeA", "shovel", "PathB");
    EXPECT_EQ(answers(), "MazeA shovel PathB");
    plant(folder.path(), "MazeB", "PuzzleA", "PathC");
    // The second planting is on the disk, but the answers are still those of the first read.
    EXPECT_EQ(answers(), "MazeA shovel PathB");
    EXPECT_TRUE(store.findVariable("MazeA"));

    store.recover();
    EXPECT_EQ(answers(), "MazeB PuzzleA PathC");
    plant(folder.path() / "previous", "MapAPiece1", "screwDriver", "PitA");
    ASSERT_EQ(store.restorePrevious(), std::nullopt);
    EXPECT_EQ(answers(), "MapAPiece1 screwDriver PitA");
    // The new fact must follow the restored MapAPiece1. Adding to facts remembered from before the
    // restore would bring MazeB back.
    store.addVariable("MazeC");
    EXPECT_EQ(saved(kVariablesFile), "MapAPiece1\nMazeC\n");
}

TEST(StoreFolder, IsCreatedOnFirstWriteAndLeavesNoTemporaryFiles) {
    testing::TempFolder folder;
    engine::Console console;
    // Neither "deep" nor "quarn" exists yet, so the first write has to create both levels.
    Store store(folder.path() / "deep" / "quarn", console);
    store.addVariable("MazeB");
    store.saveCurrentSong("Demons.mp3");
    store.flush();
    EXPECT_EQ(readFile(folder.path() / "deep" / "quarn" / kVariablesFile), "MazeB\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder.path() / "deep" / "quarn")) {
        ++files;
    }
    // Two kinds were saved, so two entries: a temporary file left behind, or a file made for a
    // kind never saved, would raise the count.
    EXPECT_EQ(files, 2);
}

// Saves are written beside the game (or at once, where a build has no threads): every read sees
// the last save of its file, and the store's end leaves every save on the disk.
TEST(StoreWrites, AReadSeesTheLastSaveAndTheEndWritesEveryOne) {
    for (const SaveWriter::Mode mode : {SaveWriter::Mode::Beside, SaveWriter::Mode::Inline}) {
        SCOPED_TRACE(mode == SaveWriter::Mode::Beside ? "beside" : "inline");
        testing::TempFolder folder;
        engine::Console console;
        {
            // The inner block ends the store before the files are read below; no flush is called,
            // so it is the store's end that must write what still waits.
            Store store(folder.path(), console, mode);
            // The values change in each round, so a read that returned the save before would show:
            // round 7 expects PathB, song7.mp3, PuzzleA and 0.07 where round 6 had PathA,
            // song6.mp3, shovel and 0.06.
            for (int i = 0; i < 40; ++i) {
                const std::string scene = i % 2 == 0 ? "PathA" : "PathB";
                const std::string item = i % 2 == 0 ? "shovel" : "PuzzleA";
                store.saveCurrentLocation(scene);
                store.saveCurrentSong("song" + std::to_string(i) + ".mp3");
                store.saveInventory({item});
                store.saveVolume(i / 100.0);
                ASSERT_EQ(store.getCurrentLocation(), scene) << i;
                ASSERT_EQ(store.getCurrentSong(), "song" + std::to_string(i) + ".mp3");
                std::vector<std::string> items;
                store.getInventoryData(items);
                ASSERT_EQ(items, std::vector<std::string>{item});
                ASSERT_EQ(store.getVolumeSong(), i / 100.0);
            }
            store.saveCurrentLocation("PathC");
            store.saveCurrentSong("forest.mp3");
            // Only the inline mode promises the file at this point; beside the game, the save may
            // still be waiting.
            if (mode == SaveWriter::Mode::Inline) {
                EXPECT_EQ(readFile(folder.path() / kLocationFile), "PathC\n");
            }
        }
        EXPECT_EQ(readFile(folder.path() / kLocationFile), "PathC\n");
        EXPECT_EQ(readFile(folder.path() / kSongFile), "forest.mp3\n");
    }
}

// A fact may open a way for good, so it is on the disk once recorded, and so is every save
// handed over before it: the folder never holds a fact without the resume point it came after.
TEST(StoreWrites, AFactIsOnTheDiskOnceRecordedWithTheSavesBeforeIt) {
    testing::TempFolder folder;
    engine::Console console;
    Store store(folder.path(), console, SaveWriter::Mode::Beside);
    for (const char* scene : {"PathA", "PathB", "PathC"}) {
        store.saveCurrentLocation(scene);
        store.saveInventory({"shovel"});
        store.addVariable(std::string("at") + scene);
        // Read without a flush on purpose: recording the fact must itself have waited for the
        // writes, and a flush here would hide it if it had not.
        EXPECT_EQ(readFile(folder.path() / kLocationFile), scene + "\n"s);
        EXPECT_EQ(readFile(folder.path() / kInventoryFile), "shovel\n");
        // Searched for, not compared whole, because the facts pile up: by the third round the file
        // also holds atPathA and atPathB.
        EXPECT_NE(readFile(folder.path() / kVariablesFile).find("at"s + scene), std::string::npos);
    }
}

TEST(StoreFolder, UnwritableFolderSavesNothingAndWarnsOnce) {
    testing::TempFolder folder;
    // A plain file stands where a parent folder is needed, so creating the store's folder fails
    // whatever rights the user running the test has.
    writeFile(folder.path() / "file", "not a folder");
    engine::Console console;
    Store store(folder.path() / "file" / "quarn", console);

    ::testing::internal::CaptureStderr();
    store.addVariable("MazeA");
    store.saveInventory({"shovel"});
    store.saveVolume(0.5);
    store.resetVariables();
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    // One line break means one warning for the three saves and the reset together.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_FALSE(store.findVariable("MazeA"));
    EXPECT_EQ(store.getVolumeSong(), 1);
    EXPECT_EQ(readFile(folder.path() / "file"), "not a folder");
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
  public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before the variable is set, because the text getenv points to
        // may not survive the change. No value means the variable was not set at all, which
        // differs from being set to nothing.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // Newest first, so that a name set twice ends at its oldest value. XDG_DATA_HOME goes back
        // to "/var/data" and then to what it was before the test; the other way round it would
        // stay at "/var/data".
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

  private:
    // One entry for each call of set, in call order, with repeated names kept apart.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(StoreFolder, DefaultFolderFollowsXdgDataHome) {
    ScopedEnv env;
    env.set("XDG_DATA_HOME", "/var/data");
    env.set("HOME", "/home/player");
    EXPECT_EQ(defaultDocumentsDir(), "/var/data/quarn");
    // A relative path does not count, so the folder falls back to the one under HOME. The second
    // call must also read the environment anew rather than reuse its first answer.
    env.set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(defaultDocumentsDir(), "/home/player/.local/share/quarn");
}

}  // namespace
}  // namespace store
