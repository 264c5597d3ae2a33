// A saved game in trouble: a save file someone else owns that the player cannot read, a folder
// where the previous game's file belongs, a full disk (a file-size limit stands in for it), a
// megabyte of junk before the facts, an inventory of paths and endless repeats. Whatever the
// store is asked, nothing it cannot read is replaced or deleted, a change it cannot make whole
// changes nothing and says why, and what it reads back is what was saved and the game's own.
// Each case runs in a process of its own, as another user or under the limit where it says so.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "store/previous_game.hpp"
#include "store/store.hpp"
#include "temp_folder.hpp"

namespace store {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

enum class As {
    Player,
    // The files left at mode 000 belong to someone else: as root, the case runs as nobody.
    OwnerOfNoLockedFile,
    FullDisk,  // no file may grow past a few bytes
};

struct Case {
    const char* what;
    std::function<void(const fs::path&)> prepare;
    As as;
    // Run in the case's own process on the saved game; what went wrong, or "".
    std::function<std::string(Store&, const fs::path&)> act;
    bool leavesTheFolderAsItWas;
};

// The folder's entries, each as its type, inode, size, time and mode: anything replaced,
// written, removed or added shows.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        entries[fs::relative(entry.path(), folder).string()] =
            std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) + " " +
            std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_nsec) + " " +
            std::to_string(info.st_mtim.tv_sec);
    }
    return entries;
}

void saveAGame(const fs::path& folder) {
    fs::create_directories(folder / kPreviousFolder);
    writeFile(folder / kLocationFile, "PathC\n");
    writeFile(folder / kVariablesFile, "MapAPiece1\nMapAPiece7\n");
    writeFile(folder / kInventoryFile, "PuzzleAs\n");
    writeFile(folder / kSongFile, "forest.mp3\n");
    writeFile(folder / kVolumeFile, "0.5\n");
    writeFile(folder / kPreviousFolder / kLocationFile, "PathEA\n");
    writeFile(folder / kPreviousFolder / kVariablesFile, "MazeB\n");
}

bool isThereAtAll(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

void lock(const fs::path& file) {
    ::chmod(file.c_str(), 0);
}

// Runs `act` in a process of its own under `as`; what it found wrong.
std::string inItsOwnProcess(const Case& c, const fs::path& folder) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (c.as == As::OwnerOfNoLockedFile && ::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                struct stat info {};
                ::lstat(entry.path().c_str(), &info);
                if ((info.st_mode & 0777) != 0) ::lchown(entry.path().c_str(), kNobody, kNobody);
            }
            ::chown(folder.c_str(), kNobody, kNobody);
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        }
        if (c.as == As::FullDisk) {
            ::signal(SIGXFSZ, SIG_IGN);  // as the game does
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        engine::Console console;
        Store store(folder, console);
        store.setItemValidator([](const std::string& item) {
            return std::set<std::string>{"PuzzleA", "PuzzleAs", "shovel"}.count(item) > 0;
        });
        const std::string fault = c.act(store, folder);
        const ssize_t ignored = ::write(pipeEnds[1], fault.data(), fault.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string fault;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) fault.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return fault + " (the process ended with status " + std::to_string(status) + ")";
    }
    return fault;
}

// What `act` says on the console. Through a pipe, which no file-size limit cuts short.
std::string saidBy(const std::function<void()>& act) {
    int ends[2];
    if (::pipe(ends) != 0) return "";
    std::cerr.flush();
    const int kept = ::dup(2);
    ::dup2(ends[1], 2);
    act();
    std::cerr.flush();
    ::dup2(kept, 2);
    ::close(kept);
    ::close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(ends[0]);
    return said;
}

std::string expect(bool holds, const std::string& otherwise) {
    return holds ? "" : otherwise + "; ";
}

// The reset must fail, leave the game and keep the inventory's reset hook from running.
std::string resetIsRefused(Store& store) {
    bool reset = false;
    store.setResetHook([&] { reset = true; });
    std::optional<std::string> error;
    const std::string said = saidBy([&] { error = store.resetVariables(); });
    return expect(error.has_value(), "the reset reports success") +
           expect(!reset, "the inventory was reset") +
           expect(said.find("not erased") != std::string::npos, "nothing said: " + said);
}

std::string restoreIsRefused(Store& store) {
    const auto error = store.restorePrevious();
    return expect(error.has_value(), "the restore reports success");
}

// Links laid in the save folder where the game writes its temporary files and stages a change,
// to files and folders outside it: a save never writes through one, and the start's mending
// never follows one. The saved game reads as it was, and nothing outside is touched.
TEST(HostileSaves, ALinkWhereTheGameWritesOrMendsIsNeverFollowed) {
    testing::TempFolder outside;
    const fs::path kept = outside.path() / "kept";
    const fs::path change = outside.path() / "change";
    struct LinkCase {
        const char* what;
        std::function<void(const fs::path&)> lay;
        bool whilePlaying;  // laid after the start's mending, which clears leftovers
    };
    const std::string temporary =
        std::string(".") + kLocationFile + "." + std::to_string(::getpid()) + ".tmp";
    const LinkCase cases[] = {
        {"a save's temporary file",
         [&](const fs::path& f) { fs::create_symlink(kept, f / temporary); }, true},
        {"a committed change",
         [&](const fs::path& f) { fs::create_symlink(change, f / ".committed-change"); }, false},
        {"a file of a committed change",
         [&](const fs::path& f) {
             fs::create_directories(f / ".committed-change" / "game");
             fs::create_symlink(kept, f / ".committed-change" / "game" / kLocationFile);
         },
         false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(kept, "MazeA\n");
        fs::create_directories(change / "game");
        writeFile(change / "game" / kLocationFile, "MazeA\n");
        testing::TempFolder folder;
        saveAGame(folder.path());
        if (!c.whilePlaying) c.lay(folder.path());
        {
            engine::Console console;
            Store store(folder.path(), console);
            store.recover();
            if (c.whilePlaying) c.lay(folder.path());
            EXPECT_EQ(store.getCurrentLocation(), "PathC");
            store.saveCurrentLocation("PathD");
            store.flush();
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / kLocationFile)));
        EXPECT_EQ(readFile(folder.path() / kLocationFile), "PathD\n");
        EXPECT_FALSE(isThereAtAll(folder.path() / ".committed-change"));
        EXPECT_EQ(readFile(kept), "MazeA\n");
        EXPECT_EQ(readFile(change / "game" / kLocationFile), "MazeA\n");
    }
}

TEST(HostileSaves, NothingUnreadableIsReplacedAndNoChangeHalfHappens) {
    const std::string megabyteOfJunk(1 << 20, '\x01');
    const Case cases[] = {
        {"New Game over a facts file the player cannot read",
         [](const fs::path& f) { lock(f / kVariablesFile); }, As::OwnerOfNoLockedFile,
         [](Store& store, const fs::path&) { return resetIsRefused(store); }, true},
        {"a save over an inventory file the player cannot read",
         [](const fs::path& f) { lock(f / kInventoryFile); }, As::OwnerOfNoLockedFile,
         [](Store& store, const fs::path&) {
             const std::string said = saidBy([&] {
                 store.saveInventory({"shovel"});
                 store.saveInventory({"shovel", "PuzzleA"});
                 store.flush();  // what a write met is said once it is awaited
             });
             return expect(std::count(said.begin(), said.end(), '\n') == 1,
                           "not said once: " + said) +
                    expect(said.find("cannot read") != std::string::npos, "not said: " + said);
         },
         true},
        {"a restore over a song file the player cannot read",
         [](const fs::path& f) { lock(f / kSongFile); }, As::OwnerOfNoLockedFile,
         [](Store& store, const fs::path&) { return restoreIsRefused(store); }, true},
        {"a restore of a previous game whose resume point the player cannot read",
         [](const fs::path& f) { lock(f / kPreviousFolder / kLocationFile); },
         As::OwnerOfNoLockedFile,
         [](Store& store, const fs::path&) { return restoreIsRefused(store); }, true},
        {"a restore of a previous game in a folder the player cannot open",
         [](const fs::path& f) { lock(f / kPreviousFolder); }, As::OwnerOfNoLockedFile,
         [](Store& store, const fs::path&) { return restoreIsRefused(store); }, true},
        {"New Game beside a previous game in a folder the player cannot open",
         [](const fs::path& f) { lock(f / kPreviousFolder); }, As::OwnerOfNoLockedFile,
         [](Store& store, const fs::path&) { return resetIsRefused(store); }, true},
        {"the start's mending in a save folder the player cannot open",
         [](const fs::path& f) { lock(f); }, As::OwnerOfNoLockedFile,
         [](Store& store, const fs::path&) {
             const std::string said = saidBy([&] { store.recover(); });
             return expect(said.empty(), "a change cut short is claimed: " + said);
         },
         true},
        {"a restore with a folder in place of the previous game's inventory",
         [](const fs::path& f) { fs::create_directory(f / kPreviousFolder / kInventoryFile); },
         As::Player, [](Store& store, const fs::path&) { return restoreIsRefused(store); }, true},
        {"New Game on a full disk", [](const fs::path&) {}, As::FullDisk,
         [](Store& store, const fs::path&) {
             return resetIsRefused(store) +
                    expect(store.getCurrentLocation() == "PathC", "the resume point is gone") +
                    expect(store.findVariable("MapAPiece7"), "a fact is gone");
         },
         true},
        {"a fact recorded on a full disk", [](const fs::path&) {}, As::FullDisk,
         [](Store& store, const fs::path&) {
             const std::string said = saidBy([&] { store.addVariable("MazeC"); });
             return expect(!store.findVariable("MazeC"), "a fact that was not saved reads") +
                    expect(said.find("cannot be saved") != std::string::npos, "not said: " + said);
         },
         true},
        {"a megabyte of junk before the facts",
         [&](const fs::path& f) {
             writeFile(f / kVariablesFile, megabyteOfJunk + "\nMapAPiece1\n");
         },
         As::Player,
         [](Store& store, const fs::path&) {
             store.addVariable("MazeC");
             return expect(store.findVariable("MapAPiece1"), "a fact after the junk is lost") +
                    expect(store.findVariable("MazeC"), "a fact recorded is not read back") +
                    expect(store.countVariablesStartingWith("MapA") == 1, "the map is miscounted");
         },
         false},
        {"an inventory of paths, strangers and a million repeats",
         [](const fs::path& f) {
             std::string items = "../../../../../../etc/passwd\nPuzzleAs\n";
             for (int i = 0; i < 140000; ++i) items += "shovel\n";
             writeFile(f / kInventoryFile, items + "Objects/../../x\nMapComplete\nshovel\n");
         },
         As::Player,
         [](Store& store, const fs::path&) {
             std::vector<std::string> items;
             const std::string said = saidBy([&] { store.getInventoryData(items); });
             return expect(items == std::vector<std::string>{"PuzzleAs", "shovel"},
                           "items read: " + std::to_string(items.size())) +
                    expect(said.find("../../../../../../etc/passwd") != std::string::npos,
                           "the strangers are not named: " + said);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        saveAGame(folder.path());
        c.prepare(folder.path());
        const auto before = snapshot(folder.path());
        EXPECT_EQ(inItsOwnProcess(c, folder.path()), "");
        if (c.leavesTheFolderAsItWas) {
            EXPECT_EQ(snapshot(folder.path()), before);
        }
        for (const fs::path& locked : {folder.path(), folder.path() / kPreviousFolder}) {
            ::chmod(locked.c_str(), 0755);  // for its removal
        }
    }
}

}  // namespace
}  // namespace store
