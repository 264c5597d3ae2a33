#pragma once
// Whether an asset file is what its name says, read from its structure without playing it:
// every chunk of a PNG with its checksum, the markers of a JPEG to its end, the chunks of a
// WAV, every MP3 frame to the end, the boxes of an MP4 with its video and sound tracks.

#include <filesystem>
#include <string>

namespace game {

// "" when the file is sound, otherwise what is wrong with it ("missing", "no IEND chunk").
std::string checkAssetFile(const std::filesystem::path& file);

}  // namespace game
