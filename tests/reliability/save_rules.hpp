#pragma once
// The form every save file must keep through a kill. Any name stands for a scene here: the game
// itself holds the resume point to the scenes it has (the monkey checks that after every event).

#include <string>

#include "store/save_check.hpp"

namespace reliability {

inline const store::SaveRules& anySceneRules() {
    static const store::SaveRules rules{
        [](const std::string& scene) { return !scene.empty() && scene != "NA"; },
        {"HidingAttic.mp3", "GraveRobberA.mp3", "forest.mp3", "ambiencedramahorror.mp3",
         "Demons.mp3"}};
    return rules;
}

}  // namespace reliability
