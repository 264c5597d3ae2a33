#pragma once
// A contact sheet: the screenshots of a folder, in name order, tiled small with each file's name
// under it, a few large PNGs of them ("sheet-1.png", ...), so that every scene can be looked
// over at once and two builds' sheets compared side by side.

#include <filesystem>

namespace assetgen::sheet {

// False, with the reason on stderr, when the folder holds no PNG or a sheet cannot be written.
bool makeContactSheets(const std::filesystem::path& shots, const std::filesystem::path& outStem);

}  // namespace assetgen::sheet
