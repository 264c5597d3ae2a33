#pragma once
// The briefcase of a visit that starts where a saved game left off (Continue, --scene): built
// from the saved inventory, and shown or hidden as the scene's every normal entry leaves it.

#include <string>

#include "shell/scene/services.hpp"

namespace shell {

void showBriefcaseForResumedVisit(Services& services, const std::string& scene);

}  // namespace shell
