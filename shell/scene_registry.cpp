#include "shell/scene_registry.hpp"

#include <algorithm>

namespace shell {

void SceneRegistry::add(SceneInfo info, engine::SceneFactory factory) {
    director_.registerScene(info.name, std::move(factory));
    // A scene registered again replaces what it declared before.
    auto same = std::find_if(scenes_.begin(), scenes_.end(),
                             [&](const SceneInfo& s) { return s.name == info.name; });
    if (same != scenes_.end()) {
        *same = std::move(info);
    } else {
        scenes_.push_back(std::move(info));
    }
}

const SceneInfo* SceneRegistry::find(const std::string& name) const {
    auto found = std::find_if(scenes_.begin(), scenes_.end(),
                              [&](const SceneInfo& s) { return s.name == name; });
    return found == scenes_.end() ? nullptr : &*found;
}

}  // namespace shell
