#pragma once
// `quarn --lint`: the whole game checked before a player can trip on it. Every asset a scene
// declares, every effect of the sound bank and every song exists and is the file its name says;
// every go-to target is a registered scene or one of a chapter still to come; every registered
// scene can be reached from the start menu along the declared targets and the planned ones;
// every written line keeps its slide's form. The planned list holds only scenes still to come,
// and leads only to scenes that are built or planned.

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "game/planned_scenes.hpp"
#include "shell/scene_registry.hpp"

namespace game {

// Prints one line per problem to `out` and returns how many there were; then, when there are
// any, a line saying how many planned scenes are still to come, which is not a problem.
int lint(const shell::SceneRegistry& registry, const std::vector<PlannedScene>& planned,
         const std::filesystem::path& assets, std::ostream& out);

}  // namespace game
