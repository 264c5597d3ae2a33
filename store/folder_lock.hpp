#pragma once
// One game at a time owns a save folder: two would write over each other's facts, and a New Game
// in one would undo the other. The desktop takes an advisory lock on a file in the folder, which
// the system lets go of when the process ends however it ends, so a crashed game never leaves
// the folder locked. A platform where one game cannot meet another takes none.

#include <filesystem>
#include <memory>
#include <string>

namespace store {

inline constexpr const char* kLockFile = ".lock";

class FolderLock {
  public:
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The folder locked for as long as the lock lives; none, with the reason in `inUse`, when
    // another game holds it. A folder that cannot be made or written to is not locked, and the
    // lock is still given: nothing can be saved there by anyone.
    static std::unique_ptr<FolderLock> take(const std::filesystem::path& folder,
                                            std::string& inUse);

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace store
