#pragma once
// What the save folder holds beside the five files: the previous game, which a reset keeps in a
// folder of its own so that one touch never costs a saved game for good, and the temporary
// files that killed writes left behind.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace store {

inline constexpr const char* kPreviousFolder = "previous";

// Copies the named files of `folder` into `folder/previous`, replacing the old copy as a whole:
// a crash leaves the old copy or the new one. Missing files and files that are not regular ones
// are left out. The reason, when it fails.
std::optional<std::string> keepPrevious(const std::filesystem::path& folder,
                                        std::span<const char* const> names);

// Puts the previous game's files back into `folder` and keeps the ones they replace as the
// previous game, so a restore can itself be undone. A file the previous game did not have is
// emptied. The reason, when it fails (also when there is no previous game).
std::optional<std::string> swapWithPrevious(const std::filesystem::path& folder,
                                            std::span<const char* const> names);

// Removes the temporary files and folders of writes into `folder` whose process is gone.
void removeLeftovers(const std::filesystem::path& folder, std::span<const char* const> names);

}  // namespace store
