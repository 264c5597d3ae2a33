#pragma once
// Reads the pixel size of a PNG or JPEG file from its header, without decoding it.

#include <cstddef>
#include <filesystem>
#include <optional>

#include "engine/geometry.hpp"

namespace engine {

std::optional<Size> readImageSize(const std::filesystem::path& file);
// The same of a whole file already in memory.
std::optional<Size> imageSizeOf(const unsigned char* bytes, std::size_t count);

}  // namespace engine
