#pragma once
// The maze: its walk rooms, forks and dead end, the two pattern tests before it and its four
// quizzes, registered under their names. Its ending, MazeDC, is one of the story's cut-scenes.

#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace maze {

void registerScenes(shell::SceneRegistry& registry, shell::Services& services);

}  // namespace maze
