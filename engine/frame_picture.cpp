/*
 * Flattens the stage's tree into a list of drawn objects and works out which output rectangle
 * differs between two such lists. framePicture walks the tree through collect, which carries
 * transform and alpha down so that each entry stands alone. changedArea then trims the entries
 * both lists share at either end, unites the bounds of the rest in output pixels, and widens the
 * result until it cuts no stretched or turned object. Nothing is kept between calls: the caller
 * holds the picture last shown and passes it in.
 */
#include "engine/frame_picture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/stage.hpp"

namespace engine {

namespace {

// Points at the node's own handle, so no reference is counted until collect copies it into an
// entry. The kind picks the cast, so it must match the node's real type.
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

// Depth first in child order, which gives the list its bottom-first order. Alphas multiply on the
// way down: a child at 0.5 in a group at 0.5 is listed at 0.25.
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
        // Keeps every listed texture non-null, which isPlainCopy relies on when it reads the
        // texture's size.
        if (texture == nullptr || !*texture) continue;
        out.push_back({*texture, world * child->localTransform(), child->size(), a});
    }
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle adds nothing; otherwise a default one would pull the union to the corner
    // at 0, 0.
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= x || bottom <= y) return {};
    return {x, y, right - x, bottom - y};
}

// The object's place on the output, on the output, with a margin for the renderer's rounding.
PixelRect boundsOf(const DrawnObject& object, const Affine& stretch, const PixelRect& output) {
    constexpr int kMargin = 2;
    const Affine m = stretch * object.transform;
    const double w = object.size.width / 2, h = object.size.height / 2;
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    // All four corners, since a turned object may have any of them outermost.
    for (const Vec2 corner : {Vec2{-w, -h}, Vec2{w, -h}, Vec2{w, h}, Vec2{-w, h}}) {
        const Vec2 p = m.apply(corner);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // Far off the output, the numbers would not fit.
    const auto clamp = [](double v) { return std::clamp(v, -1e6, 1e6); };
    // A left edge at 10.3 and a right edge at 20.6 give x = 8 and a width of 23 - 8 = 15.
    const int x = static_cast<int>(std::floor(clamp(left))) - kMargin;
    const int y = static_cast<int>(std::floor(clamp(top))) - kMargin;
    return intersect({x, y, static_cast<int>(std::ceil(clamp(right))) + kMargin - x,
                      static_cast<int>(std::ceil(clamp(bottom))) + kMargin - y},
                     output);
}

// Drawn pixel for pixel as its picture is, only moved: a cut of it is the same pixels.
bool isPlainCopy(const DrawnObject& object, const Affine& stretch) {
    const Affine m = stretch * object.transform;
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && object.size == object.texture->size;
}

}  // namespace

FramePicture framePicture(const Stage& stage) {
    FramePicture picture;
    collect(stage.root(), Affine{}, 1.0, picture.objects);
    picture.outlines = stage.outlines();
    return picture;
}

std::optional<PixelRect> changedArea(const FramePicture& shown, const FramePicture& next, double sx,
                                     double sy, int width, int height) {
    if (!shown.outlines.empty() || !next.outlines.empty()) return std::nullopt;
    const std::vector<DrawnObject>& before = shown.objects;
    const std::vector<DrawnObject>& after = next.objects;
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < common && before[start] == after[start]) ++start;
    std::size_t end = 0;  // counted from the back
    // Stopping at common - start keeps the two runs from overlapping. From A A to A A A, start is
    // 2 and end stays 0, so the third A counts as changed; unbounded, the scan would run off the
    // front of the shorter list.
    while (end < common - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    const Affine stretch = Affine::scale(sx, sy);
    const PixelRect output{0, 0, width, height};
    PixelRect area;
    for (std::size_t i = start; i < before.size() - end; ++i) {
        area = unite(area, boundsOf(before[i], stretch, output));
    }
    for (std::size_t i = start; i < after.size() - end; ++i) {
        area = unite(area, boundsOf(after[i], stretch, output));
    }
    // Taking one object in may cut another: on until none is cut.
    for (bool grew = !area.isEmpty(); grew;) {
        grew = false;
        for (const DrawnObject& object : after) {
            if (isPlainCopy(object, stretch)) continue;
            const PixelRect bounds = boundsOf(object, stretch, output);
            // Skipping objects already inside ends the loop: the area only grows, and never past
            // the output.
            if (intersect(area, bounds).isEmpty() || unite(area, bounds) == area) continue;
            area = unite(area, bounds);
            grew = true;
        }
    }
    return area;
}

}  // namespace engine
