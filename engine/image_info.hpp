#pragma once
// Reads the pixel size of a PNG or JPEG file from its header, without decoding it.

#include <filesystem>
#include <optional>

#include "engine/geometry.hpp"

namespace engine {

std::optional<Size> readImageSize(const std::filesystem::path& file);

}  // namespace engine
