#pragma once
// Nessa's hints at the hub: the first row that matches the player's progress names the slide.

#include <functional>
#include <string>
#include <vector>

namespace trail {

// Every variable of the map's pieces, found or laid, begins so: their count is the progress.
inline constexpr const char* kMapVariables = "MapA";

// The saved game as the hints ask about it.
struct Progress {
    std::function<bool(const std::string&)> recorded;
    std::function<int()> mapCount;  // the variables beginning with kMapVariables
};

// The hint slide for the saved game as it stands now; nothing is cached.
const std::string& hintFor(const Progress& progress);
// The saved variables the rule reads: kMapVariables + "*" for the count.
std::vector<std::string> hintReads();
// Every hint slide, in the order of the rule.
std::vector<std::string> hintSlides();

}  // namespace trail
