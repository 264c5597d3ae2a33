/*
 * Takes the game from one scene to the next and gives scenes the helpers through which they start
 * their work. gotoScene moves the old scene to leaving_ and builds the new one in onScreen_;
 * finishTransition, called at once or when the fade-in completes, lets the new scene listen and
 * enter, then destroys the old one. destroyScene ends the life token that the scene's tweens,
 * timers and handlers hold, and parks the scene and its layer until collectGarbage frees them.
 */
#include "engine/director.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

// --- Scene -------------------------------------------------------------------------------

Scene::~Scene() = default;
void Scene::create(const Params&) {}
void Scene::enter(const Params&) {}
void Scene::exit() {}
void Scene::destroy() {
    engine().console().diagnostic("Destroy");
}

bool Scene::keyPressed(Key key) {
    return engine().keyDragKey(key);
}

Image& Scene::image(const std::string& path, double left, double top) {
    return engine().newImage(layer(), path, left, top);
}

Image& Scene::image(Group& parent, const std::string& path, double left, double top) {
    return engine().newImage(parent, path, left, top);
}

Text& Scene::text(const std::string& content, double left, double top, const TextStyle& style) {
    return engine().newText(layer(), content, left, top, style);
}

Group& Scene::group() {
    return engine().newGroup(layer());
}

void Scene::bind(Node& node, TouchHandler handler) {
    node.setTouchHandler(std::move(handler));
    // The node takes the scene's present state: bound in create, it stays deaf until the
    // transition finishes; bound in enter, it hears touches at once.
    node.setListening(listening_);
    bound_.emplace_back(node);
}

void Scene::draggable(Node& node, DragOptions options) {
    engine().makeDraggable(node, std::move(options));
    node.setListening(listening_);
    bound_.emplace_back(node);
}

TweenHandle Scene::tween(Node& node, const TweenTo& to, TweenOptions options) {
    return engine().tween(node, to, std::move(options), lifeToken());
}

TimerHandle Scene::after(double ms, std::function<void()> action) {
    return engine().after(ms, std::move(action), lifeToken());
}

TimelineHandle Scene::play(Step timeline) {
    return engine().play(std::move(timeline), lifeToken());
}

void Scene::playVideo(const std::string& file, std::function<void()> finished) {
    engine().playVideo(file, std::move(finished), lifeToken());
}

void Scene::on(const std::string& event, std::function<void()> handler) {
    engine().events().on(event, std::move(handler), lifeToken());
}

void Scene::gotoScene(const std::string& target, Transition transition, Params params) {
    engine().director().gotoScene(target, transition, std::move(params));
}

void Scene::setListening(bool listening) {
    listening_ = listening;
    // Nodes may have been freed since they were bound; their empty entries must go before the loop
    // below dereferences each one.
    std::erase_if(bound_, [](const Watched<Node>& node) { return node.get() == nullptr; });
    for (const Watched<Node>& node : bound_) node.get()->setListening(listening);
}

// --- Director ----------------------------------------------------------------------------

Director::~Director() {
    clear();
}

void Director::clear() {
    // Cancelled first, so that no fade completes into finishTransition while the scenes are being
    // destroyed.
    fadeIn_.cancel();
    fadeOut_.cancel();
    inTransition_ = false;
    if (leaving_) destroyScene(std::move(leaving_));
    if (onScreen_) destroyScene(std::move(onScreen_));
    collectGarbage();
}

void Director::registerScene(const std::string& name, SceneFactory factory) {
    registry_[name] = std::move(factory);
}

bool Director::hasScene(const std::string& name) const {
    return registry_.count(name) > 0;
}

int Director::aliveScenes() const {
    return (onScreen_ ? 1 : 0) + (leaving_ ? 1 : 0);
}

void Director::gotoScene(const std::string& target, Transition transition, Params params) {
    auto found = registry_.find(target);
    if (found == registry_.end()) {
        engine_.console().warn("no scene named \"" + target + "\"");
        return;
    }
    // Set before any scene code runs, so exit and create already see the new name.
    currentName_ = target;

    // A scene still fading out from an earlier change goes at once: at most two are alive.
    fadeIn_.cancel();
    // Cancelling the fade-in also drops its call to finishTransition, which belonged to the scene
    // now being left.
    fadeOut_.cancel();
    if (leaving_) destroyScene(std::move(leaving_));

    if (onScreen_) {
        onScreen_->setListening(false);
        onScreen_->exit();
        leaving_ = std::move(onScreen_);
        // The scene may be left halfway through its own fade-in; it fades out from full opacity
        // all the same.
        leaving_->layer().alpha = 1;
    }
    inTransition_ = true;

    std::unique_ptr<Scene> scene = found->second();
    // The helpers use the engine and the layer, so both must be in place before create runs.
    scene->engine_ = &engine_;
    scene->name_ = target;
    scene->layer_ = &engine_.newGroup(engine_.stage().scenes());
    scene->layer_->name = target;
    // Owned here before create, so that a go-to made inside create finds this scene as the one to
    // leave.
    onScreen_ = std::move(scene);
    Scene* built = onScreen_.get();
    enterParams_ = params;
    built->create(params);
    if (onScreen_.get() != built) return;  // create itself went elsewhere
    if (sceneChanged_) sceneChanged_(target);

    if (transition == Transition::Instant) {
        // Here enter has already run by the time gotoScene returns.
        finishTransition();
        return;
    }
    built->layer().alpha = 0;
    fadeIn_ = engine_.tween(built->layer(), {.alpha = 1},
                            {.time = kCrossFadeMs, .onComplete = [this] { finishTransition(); }},
                            life_.token());
    if (leaving_) {
        fadeOut_ =
            engine_.tween(leaving_->layer(), {.alpha = 0}, {.time = kCrossFadeMs}, life_.token());
    }
}

void Director::finishTransition() {
    Scene* scene = onScreen_.get();
    if (scene == nullptr) return;
    inTransition_ = false;
    scene->layer().alpha = 1;
    // Hidden but still alive while the new scene enters; it is destroyed only after that.
    if (leaving_) leaving_->layer().isVisible = false;
    scene->setListening(true);
    // A copy, because enter may call gotoScene, which overwrites enterParams_ while enter is still
    // reading its argument.
    const Params params = enterParams_;
    scene->enter(params);
    // Enter may have gone on to another scene, which has dealt with the old one already.
    if (onScreen_.get() == scene && leaving_) destroyScene(std::move(leaving_));
}

void Director::destroyScene(std::unique_ptr<Scene> scene) {
    // Listening stops first, and the life ends only after destroy, so the scene's token is still
    // alive while its own clean-up runs.
    scene->setListening(false);
    scene->destroy();
    scene->life_.end();
    // The layer and the scene are freed at the next safe point: the scene's own code may still
    // be running further up the stack (a go-to from its handler).
    if (Node* focused = engine_.focus()) {
        // Walks up from the focused node; if this scene's layer is among its ancestors, the focus
        // is dropped before the layer is detached.
        for (Node* n = focused; n != nullptr; n = n->parent()) {
            if (n == scene->layer_) engine_.setFocus(nullptr);
        }
    }
    if (scene->layer_ != nullptr && scene->layer_->parent() != nullptr) {
        graveyardLayers_.push_back(scene->layer_->parent()->detach(*scene->layer_));
    }
    graveyard_.push_back(std::move(scene));
}

void Director::collectGarbage() {
    // Frees for good, so it must not run while a destroyed scene's code is still on the stack.
    graveyardLayers_.clear();
    graveyard_.clear();
}

}  // namespace engine
