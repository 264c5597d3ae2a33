#pragma once
// `quarn --lint`: the whole game checked before a player can trip on it. Every asset a scene
// declares, every effect of the sound bank and every song exists and is the file its name says;
// every go-to target is a registered scene and every instant switch one of them; every registered
// scene can be reached from the start menu along the declared targets; every saved variable a
// scene reads is written by one and every item taken is given by one; every written line keeps
// its form.

#include <filesystem>
#include <iosfwd>

#include "shell/core/scene_registry.hpp"

namespace game {

// Prints one line per problem to `out` and returns how many there were.
int lint(const shell::SceneRegistry& registry, const std::filesystem::path& assets,
         std::ostream& out);

}  // namespace game
