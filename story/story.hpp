#pragma once
// The story: every conversation slide, the choice slide and every cut-scene, registered under
// their names; and the dump of every slide that writers proofread.

#include <ostream>

#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace story {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services);

// Every slide as one tab-separated line: scene, picture, next scene, extras, line (its line
// breaks written \n, its double quotes \"). Answers the program's exit code.
int dumpSlides(std::ostream& out);

}  // namespace story
