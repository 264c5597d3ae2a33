/*
 * Runs the game frame by frame and turns touches and keys into calls on the scene's objects.
 * advanceFrame is the step that moves game time, which is derived from frame_ and handed to the
 * audio, video, timers and tweens alike. A touch goes to the focused node if there is one, else
 * down the stage's candidates until one handles it, and a playing video blocks both. Handlers may
 * destroy nodes, so those needed after a call are held as Watched.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Engine::Engine(Renderer& renderer, Audio& audio, Video& video, Console& console)
    : renderer_(renderer), audio_(audio), video_(video), console_(console), director_(*this) {}

Engine::~Engine() {
    // The scenes go while every unit is still whole: one going with a touch still held asks the
    // touch focus, which is declared after the director and would be gone before it.
    director_.clear();
}

double Engine::now() const {
    // Worked out from the frame count rather than summed, so rounding errors do not build up over
    // a long run.
    return static_cast<double>(frame_) * 1000.0 / kFramesPerSecond;
}

void Engine::advanceFrame() {
    director_.collectGarbage();
    // The count goes up before the updates, so a handler that asks now() gets the time of the
    // frame it runs in.
    ++frame_;
    const double t = now();
    // The platform hears the new time first, so that what the frame's handlers start on it
    // (a fade, a video) counts from this frame.
    audio_.update(t);
    video_.update(t);
    // Timers come before tweens and animation ticks, so what a timer's action starts is already
    // there when those run in the same frame.
    timers_.update(t);
    tweens_.update(t);
    tickAnimations(stage_.root());
    director_.collectGarbage();
    // Nodes may have moved or gone during the frame; outlines already on the stage are also
    // redone, so that stale ones disappear.
    if (revealing_ || !stage_.outlines().empty()) refreshOutlines();
}

void Engine::advanceTime(double ms, const std::function<void()>& afterFrame) {
    constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
    // The target carries the remainder over. If a frame were 20 ms, two calls with 30 ms would run
    // one frame and then two, reaching 60 ms. The max covers frames run directly through
    // advanceFrame, and the small margin below keeps rounding from losing a frame that ends
    // exactly on the target.
    timeTarget_ = std::max(timeTarget_, now()) + ms;
    while (now() + kFrameMs <= timeTarget_ + 1e-6) {
        advanceFrame();
        if (afterFrame) afterFrame();
    }
}

namespace {

// Whether a tick would move an animation anywhere in the tree, shown or not, as
// Engine::tickAnimations ticks them all.
bool animates(const Group& group) {
    for (const auto& child : group.children()) {
        // A new animated kind has to be added both here and in tickAnimations, or nextDueFrame
        // would not count it as moving.
        switch (child->kind()) {
            case NodeKind::Group:
                if (animates(static_cast<const Group&>(*child))) return true;
                break;
            case NodeKind::FrameAnimation:
                if (static_cast<const FrameAnimation&>(*child).isPlaying()) return true;
                break;
            case NodeKind::Sprite:
                if (static_cast<const Sprite&>(*child).isAnimating()) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

// Gives the earliest frame worth running: the very next one while something changes continuously,
// otherwise one close to the nearest timer, and nullopt when nothing is pending.
std::optional<std::int64_t> Engine::nextDueFrame() const {
    const std::int64_t next = frame_ + 1;
    if (tweens_.activeCount() > 0 || video_.isPlaying() || audio_.isFading() ||
        animates(stage_.root())) {
        return next;
    }
    const std::optional<double> due = timers_.nextDue();
    if (!due) return std::nullopt;
    // The last frame whose time does not pass the timer's end: the timer fires in it or in the
    // next one.
    const auto atOrBefore =
        static_cast<std::int64_t>(std::floor((*due - 1e-6) * kFramesPerSecond / 1000.0));
    // If a frame were 20 ms, a timer due at 50 would give frame 2, at 40 ms, and fire in frame 3.
    // An overdue timer would give a frame already past, hence the max.
    return std::max(next, atOrBefore);
}

void Engine::tickAnimations(Group& group) {
    // Ticks only move counters and run no callbacks, so the child lists cannot change under this
    // loop. Hidden animations are ticked as well and keep their pace.
    for (const auto& child : group.children()) {
        switch (child->kind()) {
            case NodeKind::Group:
                tickAnimations(static_cast<Group&>(*child));
                break;
            case NodeKind::FrameAnimation:
                static_cast<FrameAnimation&>(*child).tick();
                break;
            case NodeKind::Sprite:
                static_cast<Sprite&>(*child).tick();
                break;
            default:
                break;
        }
    }
}

Node* Engine::focus() const {
    return focus_.get();
}

void Engine::setFocus(Node* node) {
    // Held as Watched, so focus() gives null once the node is destroyed, even if nobody cleared
    // it.
    focus_ = node != nullptr ? Watched<Node>(*node) : Watched<Node>();
}

void Engine::observe(const Input& input) {
    if (inputObserver_) inputObserver_(input);
}

void Engine::setInputObserver(std::function<void(const Input&)> observer) {
    inputObserver_ = std::move(observer);
}

// Follows the order of dispatchTouch without delivering anything: a video blocks all, then the
// focused node, then the candidates. It asks wouldTake where the dispatch goes by the handler's
// result, so a hit shape has to agree with its handler.
Node* Engine::takerAt(Vec2 point) const {
    if (video_.isPlaying()) return nullptr;
    if (Node* focused = focus()) return focused;
    for (Node* node : stage_.touchCandidates(point, !director_.inTransition())) {
        if (node->wouldTake(point)) return node;
    }
    return nullptr;
}

std::vector<Quad> Engine::touchOutlines() const {
    std::vector<Quad> outlines;
    if (video_.isPlaying()) return outlines;
    for (const Node* node : stage_.touchables(!director_.inTransition())) {
        for (const Quad& quad : node->touchOutlines()) outlines.push_back(quad);
    }
    return outlines;
}

void Engine::setRevealing(bool revealing) {
    revealing_ = revealing;
    refreshOutlines();
}

void Engine::refreshOutlines() {
    std::vector<Quad> outlines = revealing_ ? touchOutlines() : std::vector<Quad>();
    // The focused place is outlined even when revealing_ is off, and it comes last in the list.
    if (const std::optional<Place> focused = placeFocus_.current()) {
        outlines.push_back(focused->outline);
    } else {
        placeFocus_.hide();  // its place is gone: the next move starts afresh
    }
    stage_.setOutlines(std::move(outlines));
}

void Engine::setKeyHandler(std::function<bool(Key, KeyPhase)> handler) {
    keyHandler_ = std::move(handler);
}

// A key is offered to the key handler, then to the listening scene, then to placeFocus_, and the
// first to take it ends the search. Only if none does may it advance the scene. Releases stop at
// the key handler, as do presses during a video or a scene change.
void Engine::key(Key key, KeyPhase phase) {
    observe({.kind = Input::Kind::Key, .key = key, .keyPhase = phase});
    if (keyHandler_ && keyHandler_(key, phase)) {
        refreshOutlines();
        return;
    }
    if (phase == KeyPhase::Down && !video_.isPlaying() && !director_.inTransition()) {
        Scene* scene = director_.current();
        const bool taken = (scene != nullptr && scene->isListening() && scene->keyPressed(key)) ||
                           placeFocus_.key(key);
        if (!taken && advances(key)) advanceScene();
    }
    director_.collectGarbage();
    refreshOutlines();
}

void Engine::pointerMoved(Vec2 at) {
    // While no place is shown, pointer moves have no effect and are not reported to the input
    // observer.
    if (!placeFocus_.isShown()) return;
    observe({.kind = Input::Kind::Pointer, .at = at});
    placeFocus_.hide();
    refreshOutlines();
}

// Asks whether the current scene's target would accept a touch at its centre, without sending one.
// It looks at the target alone; video, scene change and focus are tested in advanceScene.
bool Engine::advanceWouldAct() {
    Scene* scene = director_.current();
    const Node* target = scene != nullptr ? scene->advanceTarget() : nullptr;
    if (target == nullptr || !target->takesTouches() || target->worldAlpha() <= 0) return false;
    return target->wouldTake(target->worldTransform().apply({0, 0}));
}

void Engine::advanceScene() {
    // A focus means that a node is in the middle of a touch, and a second Began would cut into it.
    if (video_.isPlaying() || director_.inTransition() || focus() != nullptr) return;
    Scene* scene = director_.current();
    Node* target = scene != nullptr ? scene->advanceTarget() : nullptr;
    // takesTouches looks only at the node itself, so worldAlpha is needed to rule out a target
    // inside a hidden or fully faded group.
    if (target == nullptr || !target->takesTouches() || target->worldAlpha() <= 0) return;
    // A touch at its centre, handed to it alone: whatever lies above it there is not touched.
    const Vec2 centre = target->worldTransform().apply({0, 0});
    // The Began handler may destroy the target, so Ended is sent only if it is still alive.
    const Watched<Node> watched(*target);
    target->deliverTouch({TouchPhase::Began, centre.x, centre.y, target});
    if (Node* still = watched.get()) {
        still->deliverTouch({TouchPhase::Ended, centre.x, centre.y, still});
    }
}

void Engine::touch(TouchPhase phase, double x, double y) {
    observe({.kind = Input::Kind::Touch, .touch = phase, .at = {x, y}});
    // A finger lets go of what the keys hold before its own touch is offered.
    if (keyHeld() != nullptr) letGoByKeys(keyFinger_);
    if (phase == TouchPhase::Began && placeFocus_.isShown()) {
        placeFocus_.hide();
        refreshOutlines();
    }
    dispatchTouch(phase, x, y);
}

void Engine::dispatchTouch(TouchPhase phase, double x, double y) {
    const bool finishes = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (video_.isPlaying()) {
        // The focus is dropped although the event is not delivered; otherwise a finger lifted
        // during a video would leave its node holding the next touch.
        if (finishes) setFocus(nullptr);
        return;
    }
    if (Node* focused = focus()) {
        // The focused node gets the event wherever the finger is, and no other node is asked even
        // if it returns false.
        focused->deliverTouch({phase, x, y, focused});
        if (finishes) setFocus(nullptr);
        director_.collectGarbage();
        return;
    }
    // Later handlers may change the stage; each candidate is checked to be alive before it is
    // offered the touch.
    std::vector<Watched<Node>> candidates;
    for (Node* n : stage_.touchCandidates({x, y}, !director_.inTransition())) {
        candidates.emplace_back(*n);
    }
    for (const Watched<Node>& candidate : candidates) {
        Node* node = candidate.get();
        // An earlier handler may have hidden this node or stopped it listening, so it is tested
        // again when its turn comes.
        if (node == nullptr || !node->takesTouches()) continue;
        if (node->deliverTouch({phase, x, y, node})) break;
        // A handler that returned false but set the focus still ends the search, since the touch
        // now belongs to the focused node.
        if (focus() != nullptr) break;
    }
    if (finishes) setFocus(nullptr);
    director_.collectGarbage();
}

Group& Engine::newGroup(Group& parent) {
    return parent.adopt(std::make_unique<Group>());
}

namespace {

Image& placeImage(Group& parent, const std::string& path, std::shared_ptr<const Texture> texture,
                  double left, double top, Size size) {
    auto image = std::make_unique<Image>(std::move(texture), size);
    image->name = path;
    // Nodes are placed by their centre, so the corner is shifted by half the size: left 10 and
    // width 40 give x 30.
    image->x = left + size.width / 2;
    image->y = top + size.height / 2;
    return parent.adopt(std::move(image));
}

}  // namespace

Image& Engine::newImage(Group& parent, const std::string& path, double left, double top) {
    // One load: without a cache in the renderer each load reads the file again.
    auto texture = load(path, parent);
    // The size is copied first, because the move in the next statement empties the pointer.
    const Size size = texture->size;
    return placeImage(parent, path, std::move(texture), left, top, size);
}

Image& Engine::newImageRect(Group& parent, const std::string& path, double left, double top,
                            Size size) {
    return placeImage(parent, path, load(path, parent), left, top, size);
}

Text& Engine::newText(Group& parent, const std::string& content, double left, double top,
                      const TextStyle& style) {
    auto text = std::make_unique<Text>(renderer_, content, style);
    text->name = content;
    // The constructor has rendered the text by now, and only then is there a size to place it by.
    text->x = left + text->size().width / 2;
    text->y = top + text->size().height / 2;
    return parent.adopt(std::move(text));
}

std::vector<std::shared_ptr<const Texture>> Engine::loadFrames(
    const std::vector<std::string>& frames, const Group& into) {
    std::vector<std::shared_ptr<const Texture>> textures;
    textures.reserve(frames.size());
    for (const auto& f : frames) textures.push_back(load(f, into));
    // The animated nodes index their frames without a check, so an empty list still gets one
    // texture. This load goes straight to the renderer, and the load observer does not hear of it.
    if (textures.empty()) textures.push_back(renderer_.loadImage(""));
    return textures;
}

FrameAnimation& Engine::newFrameAnimation(Group& parent, const std::vector<std::string>& frames,
                                          Vec2 centre) {
    auto anim = std::make_unique<FrameAnimation>(loadFrames(frames, parent));
    anim->name = frames.empty() ? std::string() : frames.front();
    anim->x = centre.x;
    anim->y = centre.y;
    return parent.adopt(std::move(anim));
}

Sprite& Engine::newSprite(Group& parent, const std::vector<std::string>& frames, Size frameSize,
                          Vec2 centre, double speed) {
    auto sprite = std::make_unique<Sprite>(loadFrames(frames, parent), frameSize, speed);
    sprite->name = frames.empty() ? std::string() : frames.front();
    sprite->x = centre.x;
    sprite->y = centre.y;
    return parent.adopt(std::move(sprite));
}

TweenHandle Engine::tween(Node& node, const TweenTo& to, TweenOptions options, LifeToken owner) {
    // Tweens and timers count from the current frame's time, so those started within one frame
    // share the same start.
    return tweens_.start(node, to, std::move(options), now(), std::move(owner));
}

TimerHandle Engine::after(double ms, std::function<void()> action, LifeToken owner) {
    return timers_.start(ms, std::move(action), now(), std::move(owner));
}

void Engine::playVideo(const std::string& path, std::function<void()> onComplete, LifeToken owner) {
    // A video goes into no group, so the observer gets null where load passes one.
    if (loadObserver_) loadObserver_(path, nullptr);
    video_.play(path, [owner = std::move(owner), onComplete = std::move(onComplete)] {
        // The owner is checked when the video ends, not when it starts, so a completion whose
        // owner has gone meanwhile is dropped.
        if (owner.alive() && onComplete) onComplete();
    });
}

std::shared_ptr<const Texture> Engine::load(const std::string& path, const Group& into) {
    // The observer hears of each request before the renderer does, whether or not the picture
    // turns out to exist.
    if (loadObserver_) loadObserver_(path, &into);
    return renderer_.loadImage(path);
}

void Engine::setLoadObserver(LoadObserver observer) {
    loadObserver_ = std::move(observer);
}

void Engine::setAppEventHandler(std::function<void(AppEvent)> handler) {
    appEventHandler_ = std::move(handler);
}

void Engine::appEvent(AppEvent event) {
    observe({.kind = Input::Kind::App, .app = event});
    if (appEventHandler_) appEventHandler_(event);
    director_.collectGarbage();
}

}  // namespace engine
