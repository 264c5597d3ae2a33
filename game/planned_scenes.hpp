#pragma once
// The scenes of the chapters not built yet, each with the scenes it will go to, so that the lint
// can tell a target or a way in that is still to come from one that is wrong.

#include <string>
#include <vector>

namespace game {

struct PlannedScene {
    std::string name;
    std::vector<std::string> targets;
};

const std::vector<PlannedScene>& plannedScenes();

}  // namespace game
