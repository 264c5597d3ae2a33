// The lock that keeps a second game out of a save folder: taken at once, whatever stands where
// its file belongs, so that a damaged folder can never keep the game from starting.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "store/folder_lock.hpp"
#include "temp_folder.hpp"

namespace store {
namespace {

// Whether the lock could be taken in a process of its own (as nobody when the test runs as
// root, so that a file the player may not write is one), within a few seconds.
std::string takeInItsOwnProcess(const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        ::alarm(5);  // a lock that waits ends the child instead of the suite
        std::string inUse;
        const auto lock = FolderLock::take(folder, inUse);
        ::_exit(lock ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "the lock waited until signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return "the lock ended with " + std::to_string(WEXITSTATUS(status));
    return "";
}

TEST(FolderLock, AFifoThePlayerMayNotWriteWhereTheLockBelongsKeepsNoGameWaiting) {
    testing::TempFolder folder;
    ::chmod(folder.path().c_str(), 0777);
    const std::string lockFile = (folder / kLockFile).string();
    ASSERT_EQ(::mkfifo(lockFile.c_str(), 0444), 0);
    EXPECT_EQ(takeInItsOwnProcess(folder.path()), "");
}

}  // namespace
}  // namespace store
