#include "store/previous_game.hpp"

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

// A change being staged (".change.PID.tmp", a leftover once its process is gone), and one
// committed: from then on it is carried to its end, by the next start if need be. Inside, the
// game that becomes the current one and, when it changes too, the one that becomes the previous.
constexpr const char* kStaging = "change";
constexpr const char* kCommitted = ".committed-change";
constexpr const char* kNewGame = "game";
constexpr const char* kNewPrevious = "previous";
constexpr const char* kOldPrevious = "old-previous";

// Known to be there: in a folder the player may not enter, nothing can be seen, nor done.
bool isThere(const fs::path& path) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

// Of the type a change stages, itself and not through a link.
bool isOwn(const fs::path& path, fs::file_type type) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == type;
}

std::string failure(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// The named files of `from` copied into `to` (a file missing from `from` is left out, or made
// empty when `allNames` is set), each flushed to the disk.
std::optional<std::string> stage(const fs::path& from, const fs::path& to,
                                 std::span<const char* const> names, bool allNames) {
    std::error_code ec;
    fs::create_directories(to, ec);  // even for a game of no files
    if (ec) return "cannot create " + to.string() + ": " + ec.message();
    for (const char* name : names) {
        const fs::path source = from / name;
        const bool there = !from.empty() && isThere(source);
        if (!there && !allNames) continue;
        if (auto error = writeAtomically(to / name, "", there ? &source : nullptr)) return error;
    }
    return std::nullopt;
}

// The staged change made the one to carry out, in one step.
std::optional<std::string> commit(const fs::path& folder, const fs::path& staging,
                                  std::span<const char* const> names) {
    engine::syncFolder(staging);
    if (std::rename(staging.c_str(), (folder / kCommitted).c_str()) != 0) {
        const std::string error = failure("cannot move into place", staging);
        std::error_code ec;
        fs::remove_all(staging, ec);
        return error;
    }
    engine::syncFolder(folder);
    return finishInterruptedChange(folder, names);
}

// Stages a change with `fill`, then commits it; nothing has changed when it fails.
template <typename Fill>
std::optional<std::string> change(const fs::path& folder, std::span<const char* const> names,
                                  Fill fill) {
    if (auto error = finishInterruptedChange(folder, names)) return error;
    const fs::path staging =
        folder / ("." + std::string(kStaging) + "." + std::to_string(::getpid()) + ".tmp");
    std::error_code ec;
    fs::remove_all(staging, ec);
    if (auto error = fill(staging)) {
        fs::remove_all(staging, ec);
        return error;
    }
    return commit(folder, staging, names);
}

std::optional<std::string> refuseUnreadable(const fs::path& folder,
                                            std::span<const char* const> names) {
    for (const char* name : names) {
        if (isUnreadable(folder / name)) {
            return (folder / name).string() + " cannot be read, so it is left as it is";
        }
    }
    return std::nullopt;
}

// The previous game's folder is moved aside whole by a change. One the player may not write
// cannot be moved (its ".." entry would change), and would stop the change half made.
std::optional<std::string> refuseUnmovable(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(folder, ec)) && ::access(folder.c_str(), W_OK) != 0) {
        return folder.string() + " cannot be moved, so it is left as it is";
    }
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

// ".NAME.PID.tmp" for one of `names` or a staged change, of a process that is gone.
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
    return leftoverOf(kStaging);
}

}  // namespace

bool isUnreadable(const fs::path& file) {
    std::error_code ec;
    const fs::file_type type = fs::status(file, ec).type();
    // A FIFO, a device or a link to nothing holds no game: replacing it loses nothing.
    if (type == fs::file_type::directory) return true;
    return type == fs::file_type::regular && !readCapped(file, 0, false);
}

std::optional<std::string> emptyGame(const fs::path& folder, std::span<const char* const> names,
                                     bool keepAsPrevious) {
    // A file that cannot be read cannot be kept either: replacing it would lose it for good.
    if (auto error = refuseUnreadable(folder, names)) return error;
    if (keepAsPrevious) {
        if (auto error = refuseUnmovable(folder / kPreviousFolder)) return error;
    }
    auto error = change(folder, names, [&](const fs::path& staging) -> std::optional<std::string> {
        if (auto error = stage({}, staging / kNewGame, names, true)) return error;
        if (!keepAsPrevious) return std::nullopt;
        return stage(folder, staging / kNewPrevious, names, false);
    });
    // Where nothing can be written and nothing was saved, there is nothing to erase either.
    bool nothingSaved = !keepAsPrevious;
    for (const char* name : names) {
        nothingSaved = nothingSaved && readCapped(folder / name, 1, false).value_or("").empty();
    }
    return nothingSaved ? std::nullopt : error;
}

std::optional<std::string> swapWithPrevious(const fs::path& folder,
                                            std::span<const char* const> names) {
    const fs::path previous = folder / kPreviousFolder;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(previous, ec))) {
        return "there is no previous game in " + previous.string();
    }
    if (auto error = refuseUnreadable(folder, names)) return error;
    if (auto error = refuseUnreadable(previous, names)) return error;
    if (auto error = refuseUnmovable(previous)) return error;
    return change(folder, names, [&](const fs::path& staging) -> std::optional<std::string> {
        if (auto error = stage(previous, staging / kNewGame, names, true)) return error;
        return stage(folder, staging / kNewPrevious, names, false);
    });
}

std::optional<std::string> finishInterruptedChange(const fs::path& folder,
                                                   std::span<const char* const> names) {
    const fs::path committed = folder / kCommitted;
    if (!isThere(committed)) return std::nullopt;
    // A change stages only folders and files of its own: a link, or anything else in their
    // place, is damaged and never followed. What it would have put in place is left out, and
    // the saved game keeps what it has there.
    std::error_code ec;
    if (!isOwn(committed, fs::file_type::directory)) {
        fs::remove(committed, ec);
        return std::nullopt;
    }
    // Each step is a rename of something still waiting in the committed folder, so a start
    // after a cut picks up where it stopped. The resume point goes first.
    const bool gameStaged = isOwn(committed / kNewGame, fs::file_type::directory);
    for (const char* name : names) {
        const fs::path staged = committed / kNewGame / name;
        if (gameStaged && isOwn(staged, fs::file_type::regular) &&
            std::rename(staged.c_str(), (folder / name).c_str()) != 0) {
            return failure("cannot put back", folder / name);
        }
    }
    const fs::path newPrevious = committed / kNewPrevious;
    if (isOwn(newPrevious, fs::file_type::directory)) {
        const fs::path previous = folder / kPreviousFolder;
        const fs::path oldPrevious = committed / kOldPrevious;
        if (isThere(previous)) {
            fs::remove_all(oldPrevious, ec);
            if (std::rename(previous.c_str(), oldPrevious.c_str()) != 0) {
                return failure("cannot replace", previous);
            }
        }
        if (std::rename(newPrevious.c_str(), previous.c_str()) != 0) {
            return failure("cannot move into place", previous);
        }
    }
    engine::syncFolder(folder);
    fs::remove_all(committed, ec);
    return std::nullopt;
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
