#include "engine/frame_picture.hpp"

#include <algorithm>

#include "engine/stage.hpp"

namespace engine {

namespace {

const std::shared_ptr<const Texture>* textureOf(const Node& node) {
    switch (node.kind()) {
        case NodeKind::Image:
            return &static_cast<const Image&>(node).sharedTexture();
        case NodeKind::Text:
            return &static_cast<const Text&>(node).sharedTexture();
        case NodeKind::FrameAnimation:
            return &static_cast<const FrameAnimation&>(node).sharedTexture();
        case NodeKind::Sprite:
            return &static_cast<const Sprite&>(node).sharedTexture();
        case NodeKind::Group:
            break;
    }
    return nullptr;
}

void collect(const Group& group, const Affine& parent, double alpha,
             std::vector<DrawnObject>& out) {
    if (!group.isVisible) return;
    const Affine world = parent * group.localTransform();
    const double groupAlpha = alpha * std::clamp(group.alpha, 0.0, 1.0);
    if (groupAlpha <= 0) return;
    for (const auto& child : group.children()) {
        if (child->kind() == NodeKind::Group) {
            collect(static_cast<const Group&>(*child), world, groupAlpha, out);
            continue;
        }
        const double a = groupAlpha * std::clamp(child->alpha, 0.0, 1.0);
        if (!child->isVisible || a <= 0) continue;
        const auto* texture = textureOf(*child);
        if (texture == nullptr || !*texture) continue;
        out.push_back({*texture, world * child->localTransform(), child->size(), a});
    }
}

}  // namespace

FramePicture framePicture(const Stage& stage) {
    FramePicture picture;
    collect(stage.root(), Affine{}, 1.0, picture.objects);
    picture.outlines = stage.outlines();
    return picture;
}

}  // namespace engine
