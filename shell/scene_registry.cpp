/*
 * Keeps one entry for each scene name beside the director's factory for it, and holds go-tos to
 * the targets those entries declare.
 */
#include "shell/scene_registry.hpp"

#include <algorithm>

namespace shell {

void SceneRegistry::add(SceneInfo info, engine::SceneFactory factory) {
    // Comes first because info is moved from further down, while its name is still needed here and
    // in the search.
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

void SceneRegistry::checkGoTo(const std::string& from, const std::string& to,
                              const engine::Console& console) const {
    const SceneInfo* scene = find(from);
    if (scene == nullptr) return;  // a stand-in of a test declares nothing
    if (std::find(scene->targets.begin(), scene->targets.end(), to) != scene->targets.end()) return;
    const std::string fault = "scene " + from + " goes to " + to + ", which it does not declare";
    if (strict_) throw UndeclaredGoTo(fault);
    console.warn(fault);
}

const SceneInfo* SceneRegistry::find(const std::string& name) const {
    auto found = std::find_if(scenes_.begin(), scenes_.end(),
                              [&](const SceneInfo& s) { return s.name == name; });
    // The pointer goes into scenes_, so it holds only until an add grows the vector; look the
    // scene up again rather than keep it.
    return found == scenes_.end() ? nullptr : &*found;
}

}  // namespace shell
