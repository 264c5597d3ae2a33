#pragma once
// Nessa's hints at the hub: the first row that matches the player's progress names the slide.

#include <string>
#include <vector>

#include "store/store.hpp"

namespace trail {

// The hint slide for the saved game as it stands now; nothing is cached.
const std::string& hintFor(const store::Store& store);
// Every hint slide, in the order of the rule.
std::vector<std::string> hintSlides();

}  // namespace trail
