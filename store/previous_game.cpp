#include "store/previous_game.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/atomic_file.hpp"

namespace store {

namespace fs = std::filesystem;
using engine::readCapped;
using engine::writeAtomically;

namespace {

// The previous game's copy before it takes its place ("gathering") and the copy it replaces on
// a file system that cannot swap two folders in one step ("outgoing"). The process id keeps two
// running games apart, as the temporary files of single writes do.
constexpr const char* kGathering = "previous";
constexpr const char* kOutgoing = "previous-old";

fs::path temporaryFolder(const fs::path& folder, const char* role) {
    return folder / ("." + std::string(role) + "." + std::to_string(::getpid()) + ".tmp");
}

bool isRegularFile(const fs::path& file) {
    return readCapped(file, 0, false).has_value();
}

std::optional<std::string> copyFiles(const fs::path& from, const fs::path& to,
                                     std::span<const char* const> names) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    if (ec) return "cannot create " + to.string() + ": " + ec.message();
    for (const char* name : names) {
        const fs::path source = from / name;
        if (!isRegularFile(source)) continue;
        if (auto error = writeAtomically(to / name, "", &source)) return error;
    }
    return std::nullopt;
}

// Swaps two paths in one step where the system can (Linux's renameat2); -1 with ENOSYS where it
// cannot (the web's file system), which the caller answers with two renames.
int exchangePaths([[maybe_unused]] const fs::path& a, [[maybe_unused]] const fs::path& b) {
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
#else
    errno = ENOSYS;
    return -1;
#endif
}

// Puts `gathered` in the place of `target` in one step, then removes what was there.
std::optional<std::string> replaceFolder(const fs::path& gathered, const fs::path& target) {
    std::error_code ec;
    const bool exchange = fs::symlink_status(target, ec).type() != fs::file_type::not_found;
    int moved =
        exchange ? exchangePaths(gathered, target) : std::rename(gathered.c_str(), target.c_str());
    if (moved != 0 && exchange && (errno == EINVAL || errno == ENOSYS)) {
        const fs::path outgoing = temporaryFolder(target.parent_path(), kOutgoing);
        fs::remove_all(outgoing, ec);
        moved = std::rename(target.c_str(), outgoing.c_str());
        if (moved == 0) {
            moved = std::rename(gathered.c_str(), target.c_str());
            if (moved == 0) {
                fs::remove_all(outgoing, ec);
            } else {
                std::rename(outgoing.c_str(), target.c_str());  // the old copy goes back
            }
        }
    }
    if (moved != 0) {
        const std::string error = "cannot replace " + target.string() + ": " + std::strerror(errno);
        fs::remove_all(gathered, ec);
        return error;
    }
    fs::remove_all(gathered, ec);  // after an exchange, the old copy
    return std::nullopt;
}

bool processIsGone(std::string_view digits) {
    pid_t pid = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || pid <= 0) {
        return false;  // not one of ours
    }
    // This process has written nothing yet, so a temporary under its id is an older one's.
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// ".NAME.PID.tmp" for one of `names` or the previous game's folder, of a process that is gone.
bool isLeftover(const std::string& entry, std::span<const char* const> names) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!entry.ends_with(kSuffix)) return false;
    auto leftoverOf = [&](std::string_view base) {
        const std::string prefix = "." + std::string(base) + ".";
        if (!entry.starts_with(prefix) || entry.size() <= prefix.size() + kSuffix.size()) {
            return false;
        }
        return processIsGone(std::string_view(entry).substr(
            prefix.size(), entry.size() - prefix.size() - kSuffix.size()));
    };
    for (const char* name : names) {
        if (leftoverOf(name)) return true;
    }
    return leftoverOf(kGathering) || leftoverOf(kOutgoing);
}

}  // namespace

std::optional<std::string> keepPrevious(const fs::path& folder,
                                        std::span<const char* const> names) {
    const fs::path gathered = temporaryFolder(folder, kGathering);
    if (auto error = copyFiles(folder, gathered, names)) {
        std::error_code ec;
        fs::remove_all(gathered, ec);
        return error;
    }
    return replaceFolder(gathered, folder / kPreviousFolder);
}

std::optional<std::string> swapWithPrevious(const fs::path& folder,
                                            std::span<const char* const> names) {
    const fs::path previous = folder / kPreviousFolder;
    std::error_code ec;
    if (!fs::is_directory(previous, ec)) return "there is no previous game in " + previous.string();
    const fs::path gathered = temporaryFolder(folder, kGathering);
    if (auto error = copyFiles(folder, gathered, names)) {
        fs::remove_all(gathered, ec);
        return error;
    }
    for (const char* name : names) {
        const fs::path kept = previous / name;
        const bool has = isRegularFile(kept);
        if (auto error = writeAtomically(folder / name, "", has ? &kept : nullptr)) return error;
    }
    return replaceFolder(gathered, previous);
}

void removeLeftovers(const fs::path& folder, std::span<const char* const> names) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!isLeftover(entry.path().filename().string(), names)) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace store
