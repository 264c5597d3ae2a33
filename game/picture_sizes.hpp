#pragma once
// The size of every picture the game names, as the asset generator draws it: a missing or
// broken picture keeps its size, so a scene still takes touches where it would.

#include <optional>
#include <string>

#include "engine/geometry.hpp"

namespace game {

// Nothing for a path the generator does not make.
std::optional<engine::Size> pictureSize(const std::string& path);

}  // namespace game
