#pragma once
// The line the start menu shows beside its "Save for offline" button: what saving the game on
// the device is for, how far it has come, that it is done, or why it failed.

#include <string>

#include "engine/offline_copy.hpp"

namespace menus {

std::string offlineLine(const engine::OfflineCopy::State& state);

}  // namespace menus
