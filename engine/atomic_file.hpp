#pragma once
// Whole-file reads with a size cap, and crash-safe whole-file writes.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Up to `cap` bytes from the start of the file, or from its end when `tail` is set; nothing
// when the file is missing, unreadable or not a regular file (a FIFO is never waited on).
std::optional<std::string> readCapped(const std::filesystem::path& file, std::size_t cap,
                                      bool tail);

// Whether the new file must outlast a power loss (a save), or only never be seen torn (a
// screenshot, whose writer need not wait for the disk).
enum class Flush { ToDisk, No };

// Replaces `file` with the bytes of `copyFirst` (when given; streamed, so a large old file need
// not fit in memory) followed by `content`. A crash at any point leaves the old file or the new
// one, never a torn or empty one: the new bytes go into a temporary file in the same folder
// (created afresh, never through a link), are flushed to the disk (unless told not to), then
// renamed over the old file. The folder is created when missing. On failure the old file is
// untouched and the reason is returned.
std::optional<std::string> writeAtomically(const std::filesystem::path& file,
                                           const std::string& content,
                                           const std::filesystem::path* copyFirst = nullptr,
                                           Flush flush = Flush::ToDisk);

// Makes the renames and removals in `folder` survive a power loss.
void syncFolder(const std::filesystem::path& folder);

}  // namespace engine
