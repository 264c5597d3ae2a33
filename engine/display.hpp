#pragma once
// Display objects. A group owns its children and draws them in insertion order; every object
// has a centre (x, y), a size, a scale and a rotation about its centre, an alpha and a name.
// Groups have no size: their x, y translate their children and scale and rotation act about
// their origin.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/interfaces.hpp"
#include "engine/life.hpp"
#include "engine/touch.hpp"

namespace engine {

class Group;
struct DragState;
struct KeyDrag;

enum class NodeKind { Group, Image, Text, FrameAnimation, Sprite };

class Node {
  public:
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeKind kind() const { return kind_; }
    std::string name;

    double x = 0;  // centre (for a group: its origin)
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool isVisible = true;
    // The short name the keyboard focus and the voice give the place it is when it takes touches
    // on its whole bounds ("the briefcase", "piece 3"); a hit shape names its own areas.
    std::string placeName;

    // The unscaled size; 0 x 0 for a group.
    virtual Size size() const { return {}; }

    Group* parent() const { return parent_; }
    // Removes this object from its group and destroys it (and its children).
    void removeSelf();

    Affine localTransform() const;
    Affine worldTransform() const;
    // Alpha multiplied down from the stage; 0 when this or a group above is invisible.
    double worldAlpha() const;
    // Whether the stage point lies within the transformed bounds (scale and rotation).
    bool contains(Vec2 stagePoint) const;

    // Touch: binding a handler and listening are separate (bind at create, listen at enter).
    void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }
    bool hasTouchHandler() const { return static_cast<bool>(handler_) || drag_ != nullptr; }
    void setListening(bool listening) { listening_ = listening; }
    bool isListening() const { return listening_; }
    // Delivers one touch event; false when the object did not handle it.
    bool deliverTouch(const TouchEvent& event);
    // Bound, listening, visible and with alpha above 0: the touch dispatch offers it touches.
    bool takesTouches() const;

    // Where a touch would be taken, asked without acting (see HitShape).
    void setHitShape(HitShape shape) { hitShape_ = std::move(shape); }
    bool wouldTake(Vec2 stagePoint) const;
    // Its hit shape's areas, or its whole bounds under its place name when it declares none.
    std::vector<Area> touchAreas() const;
    // Its hit shape's areas, or its transformed bounds when it declares none.
    std::vector<Quad> touchOutlines() const;
    // The four corners of its transformed bounds on the stage.
    Quad bounds() const;
    // The smallest stage rectangle that holds them.
    Rect boundingRect() const;

    // Ends when the object is destroyed; tweens, timers and handlers hold it to see that.
    LifeToken lifeToken() const { return life_.token(); }

  protected:
    explicit Node(NodeKind kind) : kind_(kind) {}

  private:
    friend class Group;
    friend class Engine;
    NodeKind kind_;
    Group* parent_ = nullptr;
    TouchHandler handler_;
    bool listening_ = false;
    std::shared_ptr<DragState> drag_;
    std::shared_ptr<const KeyDrag> keyDrag_;
    HitShape hitShape_;
    Life life_;
};

class Group : public Node {
  public:
    Group() : Node(NodeKind::Group) {}
    ~Group() override;

    // Takes ownership of a new child and puts it on top.
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& ref = *child;
        insertOwned(std::move(child));
        return ref;
    }
    // Moves an existing object (from any group) to the top of this one.
    void insert(Node& node);
    // Removes and destroys a child.
    void remove(Node& node);
    // Removes the child without destroying it.
    std::unique_ptr<Node> detach(Node& node);
    void clear();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t count() const { return children_.size(); }

    // Depth-first search by name, topmost first; null when absent.
    Node* find(const std::string& name) const;
    void findAll(const std::string& name, std::vector<Node*>& out) const;

  private:
    void insertOwned(std::unique_ptr<Node> child);
    std::vector<std::unique_ptr<Node>> children_;
};

class Image : public Node {
  public:
    // `size` is the drawn size (the file's own size unless given when created).
    Image(std::shared_ptr<const Texture> texture, Size size)
        : Node(NodeKind::Image), texture_(std::move(texture)), size_(size) {}
    Size size() const override { return size_; }
    const Texture& texture() const { return *texture_; }
    const std::shared_ptr<const Texture>& sharedTexture() const { return texture_; }

  private:
    std::shared_ptr<const Texture> texture_;
    Size size_;
};

class Renderer;

class Text : public Node {
  public:
    Text(Renderer& renderer, std::string content, TextStyle style);
    Size size() const override { return texture_->size; }
    const std::string& text() const { return content_; }
    const TextStyle& style() const { return style_; }
    // Re-renders the cached texture; the top-left corner stays where it was.
    void setText(std::string content);
    const Texture& texture() const { return *texture_; }
    const std::shared_ptr<const Texture>& sharedTexture() const { return texture_; }

  private:
    Renderer& renderer_;
    std::string content_;
    TextStyle style_;
    std::shared_ptr<const Texture> texture_;
};

// An object made of a list of frame images, showing one at a time (frames count from 1).
// By default it advances one frame a display frame when playing.
class FrameAnimation : public Node {
  public:
    explicit FrameAnimation(std::vector<std::shared_ptr<const Texture>> frames);
    Size size() const override;
    int frameCount() const { return static_cast<int>(frames_.size()); }
    int frame() const { return frame_; }
    void setFrame(int frame);  // stops playing
    void play(bool loop = true);
    // Plays from `from` to `to` once and stays on `to`.
    void playRange(int from, int to);
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int displayFramesPerImage = 1;
    const Texture& texture() const { return *sharedTexture(); }
    const std::shared_ptr<const Texture>& sharedTexture() const {
        return frames_[static_cast<std::size_t>(frame_ - 1)];
    }

    void tick();  // one display frame; the engine calls it

  private:
    std::vector<std::shared_ptr<const Texture>> frames_;
    int frame_ = 1;
    int from_ = 1;
    int to_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    int counter_ = 0;
};

// The sprite animator: every frame drawn at one size around a centre; once started it shows the
// next frame every ceil(speed x 30) display frames and wraps.
class Sprite : public Node {
  public:
    Sprite(std::vector<std::shared_ptr<const Texture>> frames, Size frameSize, double speed);
    Size size() const override { return frameSize_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    int frame() const { return frame_; }  // from 1
    void start() { running_ = true; }
    bool isRunning() const { return running_; }
    // Whether ticks change the frame shown: running, with more than one frame.
    bool isAnimating() const { return running_ && frames_.size() > 1; }
    int displayFramesPerImage() const { return period_; }
    const Texture& texture() const { return *sharedTexture(); }
    const std::shared_ptr<const Texture>& sharedTexture() const {
        return frames_[static_cast<std::size_t>(frame_ - 1)];
    }

    void tick();  // one display frame; the engine calls it

  private:
    std::vector<std::shared_ptr<const Texture>> frames_;
    Size frameSize_;
    int period_;
    int frame_ = 1;
    int counter_ = 0;
    bool running_ = false;
};

}  // namespace engine
