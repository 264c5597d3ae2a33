/*
 * Implements the display tree: placement and hit tests for nodes, ownership of children in groups,
 * and the counters behind the two animated kinds. A group's list owns each child, while a raw
 * parent pointer leads back up; insertOwned and detach keep the two in step. Transform and alpha
 * queries climb that pointer on each call, so moving or hiding a group shows in its descendants at
 * once.
 */
#include "engine/display.hpp"

#include <algorithm>
#include <cmath>

#include "engine/interfaces.hpp"

namespace engine {

Node::~Node() = default;

void Node::removeSelf() {
    // The parent's list holds the owning pointer, so this object is gone when remove returns.
    if (parent_ != nullptr) parent_->remove(*this);
}

Affine Node::localTransform() const {
    // Applied right to left: scale, then rotation, then the move, so x and y are in the parent's
    // units.
    return Affine::translation(x, y) * Affine::rotation(rotation) * Affine::scale(xScale, yScale);
}

Affine Node::worldTransform() const {
    const Affine local = localTransform();
    return parent_ != nullptr ? parent_->worldTransform() * local : local;
}

double Node::worldAlpha() const {
    double a = 1;
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->isVisible) return 0;
        // Clamping each factor keeps an alpha above 1 from making up for a faint parent: 2 inside
        // 0.5 gives 0.5.
        a *= std::clamp(n->alpha, 0.0, 1.0);
    }
    return a;
}

bool Node::contains(Vec2 stagePoint) const {
    Affine inverse;
    // A transform that cannot be inverted, as with a zero scale, contains no point.
    if (!worldTransform().inverse(inverse)) return false;
    const Vec2 p = inverse.apply(stagePoint);
    const Size s = size();
    return std::abs(p.x) <= s.width / 2 && std::abs(p.y) <= s.height / 2;
}

bool Node::takesTouches() const {
    return hasTouchHandler() && listening_ && isVisible && alpha > 0;  // alpha 0 takes no touch
}

bool Node::wouldTake(Vec2 stagePoint) const {
    // Without a test of its own the object would take any point; the bounds are not checked here.
    return !hitShape_.takes || hitShape_.takes(stagePoint);
}

Quad Node::bounds() const {
    const Affine world = worldTransform();
    const Size s = size();
    Quad quad = Quad::of({-s.width / 2, -s.height / 2, s.width, s.height});
    for (Vec2& corner : quad.corners) corner = world.apply(corner);
    return quad;
}

std::vector<Quad> Node::touchOutlines() const {
    if (!hitShape_.areas) return {bounds()};
    std::vector<Quad> outlines;
    // The areas do not go through worldTransform, so a hit shape has to give them in stage
    // coordinates, as bounds() does.
    for (const Area& area : hitShape_.areas()) outlines.push_back(Quad::of(area.rect));
    return outlines;
}

Rect Node::boundingRect() const {
    // The box starts inside out, so that the first corner replaces all four limits.
    Rect box{1e18, 1e18, 0, 0};
    double right = -1e18, bottom = -1e18;
    for (const Vec2& corner : bounds().corners) {
        box.left = std::min(box.left, corner.x);
        box.top = std::min(box.top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    box.width = right - box.left;
    box.height = bottom - box.top;
    return box;
}

std::vector<Area> Node::touchAreas() const {
    if (hitShape_.areas) return hitShape_.areas();
    return {{boundingRect(), placeName}};
}

Group::~Group() {
    // Children go first, topmost first, while their parent pointer is still good.
    while (!children_.empty()) children_.pop_back();
}

void Group::insertOwned(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

std::unique_ptr<Node> Group::detach(Node& node) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::unique_ptr<Node>& c) { return c.get() == &node; });
    if (it == children_.end()) return nullptr;
    // Ownership moves out before the erase, which then removes only an empty slot and does not
    // destroy the child.
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Group::insert(Node& node) {
    if (&node == this) return;
    for (const Group* g = this; g != nullptr; g = g->parent()) {
        if (g == &node) return;  // a group cannot go inside itself
    }
    Group* from = node.parent();
    // Only an object that some group already owns can be moved; a new one comes in through adopt.
    if (from == nullptr) return;
    insertOwned(from->detach(node));
}

void Group::remove(Node& node) {
    // The child is destroyed after it has left the list; for a node that is not a child detach
    // gives null and nothing happens.
    detach(node).reset();
}

void Group::clear() {
    while (!children_.empty()) children_.pop_back();
}

Node* Group::find(const std::string& wanted) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Node& child = **it;
        if (child.kind() == NodeKind::Group) {
            // Descendants are tried before the group itself, so a child that shares its group's
            // name is found first.
            if (Node* found = static_cast<Group&>(child).find(wanted)) return found;
        }
        if (child.name == wanted) return &child;
    }
    return nullptr;
}

// Appends without clearing `out`, in the order find searches, so with an empty list the first
// entry is what find would return.
void Group::findAll(const std::string& wanted, std::vector<Node*>& out) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Node& child = **it;
        if (child.kind() == NodeKind::Group) static_cast<Group&>(child).findAll(wanted, out);
        if (child.name == wanted) out.push_back(&child);
    }
}

// The texture is rendered from the members, since the parameters have been moved from by then;
// texture_ therefore has to stay declared after the other three.
Text::Text(Renderer& renderer, std::string content, TextStyle style)
    : Node(NodeKind::Text),
      renderer_(renderer),
      content_(std::move(content)),
      style_(std::move(style)),
      texture_(renderer_.renderText(style_, content_)) {}

void Text::setText(std::string content) {
    // The corner is taken from the old size before the texture changes: x 100 and width 40 put it
    // at 80, and a new width of 60 then gives x 110.
    const Size before = size();
    const double left = x - before.width / 2;
    const double top = y - before.height / 2;
    content_ = std::move(content);
    texture_ = renderer_.renderText(style_, content_);
    x = left + size().width / 2;
    y = top + size().height / 2;
}

FrameAnimation::FrameAnimation(std::vector<std::shared_ptr<const Texture>> frames)
    : Node(NodeKind::FrameAnimation), frames_(std::move(frames)) {}

Size FrameAnimation::size() const {
    return frames_.empty() ? Size{} : texture().size;
}

void FrameAnimation::setFrame(int frame) {
    // The inner max keeps the upper limit from falling below 1, which std::clamp does not allow;
    // with no frames the number stays 1.
    frame_ = std::clamp(frame, 1, std::max(1, frameCount()));
    playing_ = false;
}

void FrameAnimation::play(bool loop) {
    from_ = 1;
    to_ = frameCount();
    frame_ = 1;
    loop_ = loop;
    playing_ = frameCount() > 1;
    counter_ = 0;
}

// `from` may lie above `to`, which plays backwards; equal ends show that one frame without
// playing.
void FrameAnimation::playRange(int from, int to) {
    from_ = std::clamp(from, 1, std::max(1, frameCount()));
    to_ = std::clamp(to, 1, std::max(1, frameCount()));
    frame_ = from_;
    loop_ = false;
    playing_ = from_ != to_;
    counter_ = 0;
}

void FrameAnimation::tick() {
    if (!playing_) return;
    // With displayFramesPerImage at 3, two ticks stop here and the third moves on.
    if (++counter_ < std::max(1, displayFramesPerImage)) return;
    counter_ = 0;
    const int step = to_ >= from_ ? 1 : -1;
    // A loop wraps one step after reaching its last frame, so that frame stays up as long as the
    // others.
    if (frame_ == to_) {
        if (loop_) frame_ = from_;
        return;
    }
    frame_ += step;
    if (frame_ == to_ && !loop_) playing_ = false;
}

// A speed of 0.05 gives 1.5, rounded up to a period of 2 ticks; a speed of 0 gives 1.
Sprite::Sprite(std::vector<std::shared_ptr<const Texture>> frames, Size frameSize, double speed)
    : Node(NodeKind::Sprite),
      frames_(std::move(frames)),
      frameSize_(frameSize),
      // The product is rounded first so that 0.2 x 30 counts as 6, not a hair above it.
      period_(std::max(1, static_cast<int>(std::ceil(std::round(speed * 30 * 1e9) / 1e9)))) {}

void Sprite::tick() {
    if (!isAnimating()) return;
    if (++counter_ < period_) return;
    counter_ = 0;
    // With 4 frames, 3 goes to 4, and 4 goes to 4 % 4 + 1 = 1.
    frame_ = frame_ % frameCount() + 1;
}

}  // namespace engine
