// Save files damaged the way real ones are (edited on another system, cut short, replaced by
// something that is not a file): each reads as what it was meant to say, or as the default, at
// once, and is left as it was.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "store/store.hpp"
#include "temp_folder.hpp"

namespace store {
namespace {

using namespace std::string_literals;
using testing::readFile;
using testing::writeFile;

// Each value picks one reader of the store in ask(), so a single table can hold cases for readers
// that return different types.
enum class Query { ResumePoint, HasMazeA, Items, Song, Volume };
// What is put at the file's path before the store is asked. A fifo is the hard one: a plain
// blocking open of it for reading waits until some writer appears.
enum class Kind { Bytes, Fifo, Folder };

struct Damage {
    const char* file;
    Kind kind;
    // A std::string and not a C string, because one case holds a NUL byte in the middle
    // ("Path\0A\n"s) that must reach the file. Used for Bytes only.
    std::string content;
    Query query;
    // The expected answer in the text form ask() gives, so a default is spelled as "", "no" or
    // std::to_string(1.0).
    std::string reads;
};

// Turns each answer into text so that one comparison serves the whole table.
std::string ask(const Store& store, Query query) {
    switch (query) {
        case Query::ResumePoint:
            return store.getCurrentLocation();
        case Query::HasMazeA:
            return store.findVariable("MazeA") ? "yes" : "no";
        case Query::Items: {
            std::vector<std::string> items;
            store.getInventoryData(items);
            std::string joined;
            // The comma goes in front of an item once something has been joined: shovel and
            // PuzzleA give "shovel,PuzzleA", and an empty inventory gives "".
            for (const std::string& item : items) joined += (joined.empty() ? "" : ",") + item;
            return joined;
        }
        case Query::Song:
            return store.getCurrentSong();
        case Query::Volume:
            // std::to_string writes six decimals, so 0.5 becomes "0.500000"; the table makes its
            // expected values with the same call.
            return std::to_string(store.getVolumeSong());
    }
    return "";
}

TEST(DamagedFiles, ReadAsMeantOrAsTheDefaultAndAreLeftAsTheyWere) {
    const Damage cases[] = {
        {kLocationFile, Kind::Bytes, "ianConversation5\r\n", Query::ResumePoint,
         "ianConversation5"},
        {kLocationFile, Kind::Bytes, " \tPathA  \n", Query::ResumePoint, "PathA"},
        {kLocationFile, Kind::Bytes, "PathA\r", Query::ResumePoint, "PathA"},
        {kLocationFile, Kind::Bytes, "PathA\r\n\r\n \n", Query::ResumePoint, "PathA"},
        {kLocationFile, Kind::Bytes, "Path\0A\n"s, Query::ResumePoint, ""},
        {kLocationFile, Kind::Bytes, "PathA junk\n", Query::ResumePoint, ""},
        {kLocationFile, Kind::Bytes, "NoSuchScene\n", Query::ResumePoint, ""},
        // Registered, but never stored: a game never stops in a menu.
        {kLocationFile, Kind::Bytes, "resetGame\n", Query::ResumePoint, ""},
        {kLocationFile, Kind::Bytes, "StartMenu\n", Query::ResumePoint, ""},
        {kLocationFile, Kind::Bytes, "creditsMenu\n", Query::ResumePoint, ""},
        {kLocationFile, Kind::Bytes, "gameMOR1\n", Query::ResumePoint, ""},
        {kLocationFile, Kind::Fifo, "", Query::ResumePoint, ""},
        {kLocationFile, Kind::Folder, "", Query::ResumePoint, ""},
        {kVariablesFile, Kind::Bytes, "shovel\r\nMazeA\r\n", Query::HasMazeA, "yes"},
        {kVariablesFile, Kind::Bytes, "  MazeA\t\n", Query::HasMazeA, "yes"},
        {kVariablesFile, Kind::Fifo, "", Query::HasMazeA, "no"},
        {kInventoryFile, Kind::Bytes, "shovel\r\n PuzzleA \r\n\r\n", Query::Items,
         "shovel,PuzzleA"},
        {kInventoryFile, Kind::Fifo, "", Query::Items, ""},
        {kSongFile, Kind::Bytes, "forest.mp3\r\n", Query::Song, "forest.mp3"},
        {kSongFile, Kind::Fifo, "", Query::Song, ""},
        {kVolumeFile, Kind::Bytes, "0.5\r\n", Query::Volume, std::to_string(0.5)},
        {kVolumeFile, Kind::Bytes, "0.5\n\n", Query::Volume, std::to_string(0.5)},
        {kVolumeFile, Kind::Fifo, "", Query::Volume, std::to_string(1.0)},
    };
    // NoSuchScene is left out, so the validator turns it down, while resetGame and the menus pass
    // the validator and are turned down by the resumable rule alone.
    const std::vector<std::string> scenes = {"ianConversation5", "PathA",       "resetGame",
                                             "StartMenu",        "creditsMenu", "gameMOR1"};
    for (const Damage& damage : cases) {
        SCOPED_TRACE(std::string(damage.file) + " holding \"" + damage.content + "\"");
        // A new folder and store for each case, so no file or remembered warning carries over from
        // the case before.
        testing::TempFolder folder;
        engine::Console console;
        Store store(folder.path(), console);
        store.setSceneValidator([&](const std::string& name) {
            return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
        });
        // Of the scenes it knows, the menus may not be resume points.
        store.setResumableRule(
            [](const std::string& name) { return name == "ianConversation5" || name == "PathA"; });
        // The damage is laid after the store is built and before its first question, and recover()
        // is not called here.
        const auto path = folder.path() / damage.file;
        if (damage.kind == Kind::Bytes) writeFile(path, damage.content);
        if (damage.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        }
        if (damage.kind == Kind::Folder) std::filesystem::create_directory(path);

        ::testing::internal::CaptureStderr();
        // No timer guards this call: a read that waited on the fifo would hang the test here, so
        // getting an answer at all is part of what is checked.
        EXPECT_EQ(ask(store, damage.query), damage.reads);
        ::testing::internal::GetCapturedStderr();
        // Compared byte for byte, so a reader that tidied "\r\n" or stray blanks in the file
        // itself would fail.
        if (damage.kind == Kind::Bytes) {
            EXPECT_EQ(readFile(path), damage.content);
        }
        if (damage.kind == Kind::Fifo) {
            // Only the type is checked, since opening the fifo to read it back would wait for a
            // writer.
            EXPECT_TRUE(std::filesystem::is_fifo(path));
        }
    }
}

TEST(DamagedFiles, AResumePointThatCannotBeUsedIsReportedOnceAndSaysWhereTheGameWillBeKept) {
    testing::TempFolder folder;
    engine::Console console;
    Store store(folder.path(), console);
    store.setSceneValidator([](const std::string& name) { return name == "PathA"; });
    // The \x01 escape ends at G, which is no hex digit. The warning must show that control byte as
    // "?".
    writeFile(folder.path() / kLocationFile, "Path\x01Gone\n");

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.getCurrentLocation(), "");
    EXPECT_EQ(store.getCurrentLocation(), "");
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    // One line end over both calls means the second call gave the same answer silently.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("Path?Gone"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find((folder.path() / "previous").string()), std::string::npos);
    EXPECT_NE(warnings.find("--restore-previous"), std::string::npos);

    // No save at all is nothing to report.
    testing::TempFolder empty;
    // A second store, because the first has already given its warning and its silence would prove
    // nothing.
    Store fresh(empty.path(), console);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(fresh.getCurrentLocation(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(DamagedFiles, AVariableSavedWithWindowsLineEndingsIsNotRecordedTwice) {
    testing::TempFolder folder;
    engine::Console console;
    Store store(folder.path(), console);
    writeFile(folder.path() / kVariablesFile, "MapAPiece1\r\nMazeA\r\n");
    // The stored line is "MazeA\r"; unless it counts as MazeA, another line would be appended and
    // the comparison below would fail.
    store.addVariable("MazeA");
    EXPECT_EQ(readFile(folder.path() / kVariablesFile), "MapAPiece1\r\nMazeA\r\n");
    // MapAPiece1 is counted and MazeA is not, as it does not begin with "MapA".
    EXPECT_EQ(store.countVariablesStartingWith("MapA"), 1);
}

}  // namespace
}  // namespace store
