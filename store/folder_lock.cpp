#include "store/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace store {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<FolderLock> FolderLock::take(const std::filesystem::path& folder,
                                             std::string& inUse) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kLockFile;
    // Never waiting to open: a FIFO in the lock's place would hold the game before it starts.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    // A lock file the player may not write is still one to lock.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | kFlags);
    if (fd < 0) return std::unique_ptr<FolderLock>(new FolderLock(-1));
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        inUse = "the save folder " + folder.string() +
                " is in use by another game of Quarn; close that one first";
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

}  // namespace store
