/*
 * Builds the fixed tree of a stage, a root holding the scenes and above them the overlay, and
 * walks it to find what can be touched or seen. Both touch queries share one recursive walk, which
 * starts with the overlay so that its objects come first in the result.
 */
#include "engine/stage.hpp"

#include <algorithm>

namespace engine {

Stage::Stage() {
    root_.name = "stage";
    auto scenes = std::make_unique<Group>();
    scenes->name = "scenes";
    scenes_ = &root_.adopt(std::move(scenes));
    auto overlay = std::make_unique<Group>();
    overlay->name = "overlay";
    overlay_ = &root_.adopt(std::move(overlay));
}

namespace {

// Topmost first: later children before earlier ones, a group's children in its place. With a
// point, only the objects whose transformed bounds hold it.
void collect(const Group& group, const Vec2* point, std::vector<Node*>& out) {
    // A hidden group takes its whole subtree out of reach.
    if (!group.isVisible) return;
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Node& node = **it;
        if (node.kind() == NodeKind::Group) {
            // The group's children are searched even when the point misses the group, and come
            // ahead of the group itself.
            collect(static_cast<const Group&>(node), point, out);
        }
        if (!node.takesTouches()) continue;
        if (point == nullptr || node.contains(*point)) out.push_back(&node);
    }
}

}  // namespace

std::vector<Node*> Stage::touchCandidates(Vec2 point, bool includeScenes) const {
    std::vector<Node*> out;
    collect(*overlay_, &point, out);
    if (includeScenes) collect(*scenes_, &point, out);
    return out;
}

std::vector<Node*> Stage::touchables(bool includeScenes) const {
    std::vector<Node*> out;
    collect(*overlay_, nullptr, out);
    if (includeScenes) collect(*scenes_, nullptr, out);
    return out;
}

bool Stage::isShown(const std::string& name) const {
    std::vector<Node*> nodes;
    root_.findAll(name, nodes);
    // Several objects may share the name; one with alpha is enough.
    return std::any_of(nodes.begin(), nodes.end(),
                       [](const Node* node) { return node->worldAlpha() > 0; });
}

}  // namespace engine
