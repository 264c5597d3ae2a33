#pragma once
// What the save folder holds beside the five files: the previous game, which a reset keeps in a
// folder of its own so that one touch never costs a saved game for good, and the temporary
// files that killed writes left behind.
//
// A reset and a restore each change six things (the five files and the previous game), which no
// single system call can replace together. So both are staged whole first, in a folder of their
// own that is then committed by one rename; from that moment the change is carried out by
// renames that can be repeated, and one cut short (a kill, a power cut) is carried to its end by
// the next start, before anything is read. Until the commit nothing has changed.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace store {

inline constexpr const char* kPreviousFolder = "previous";

// Replaces the named files of `folder` with empty ones; when `keepAsPrevious` is set, the files
// they replace become `folder/previous` (the old previous game goes), else the previous game
// stays. The reason, when it fails: then nothing has changed.
std::optional<std::string> emptyGame(const std::filesystem::path& folder,
                                     std::span<const char* const> names, bool keepAsPrevious);

// Puts the previous game's files back into `folder` and keeps the ones they replace as the
// previous game, so a restore can itself be undone. A file the previous game did not have is
// emptied. Refused, with nothing changed, when there is no previous game, or when a file on
// either side is something other than a file the game can read. The reason, when it fails.
std::optional<std::string> swapWithPrevious(const std::filesystem::path& folder,
                                            std::span<const char* const> names);

// Carries a committed reset or restore that was cut short to its end; the reason when it could
// not (the folder is left as it was, to be finished by a later start).
std::optional<std::string> finishInterruptedChange(const std::filesystem::path& folder,
                                                   std::span<const char* const> names);

// Removes the temporary files and folders of writes into `folder` whose process is gone.
void removeLeftovers(const std::filesystem::path& folder, std::span<const char* const> names);

// A file that holds what cannot be read (no permission, someone else's), or a folder in a file's
// place: either may be a player's, so it is never replaced.
bool isUnreadable(const std::filesystem::path& file);

}  // namespace store
