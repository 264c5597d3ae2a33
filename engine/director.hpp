#pragma once
// The scene director. Go to N: the current name becomes N; the scene on screen runs exit; N is
// built afresh (create, with the parameters), which discards every other scene; the transition
// runs (a 500 ms cross-fade, or instant); N runs enter and listens; the old scene is destroyed.
// At most two scenes are alive. An unknown name is a console diagnostic and nothing else.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/drag.hpp"
#include "engine/keys.hpp"
#include "engine/life.hpp"
#include "engine/timeline.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"

namespace engine {

class Engine;

using Params = std::map<std::string, std::string>;

enum class Transition { CrossFade, Instant };
inline constexpr double kCrossFadeMs = 500;

// A scene: one visit of one screen. Everything it starts through these helpers (objects,
// tweens, timers, timelines, listeners, event handlers, a video's completion) belongs to it and
// ends with it: once it is destroyed, none of it runs or calls back.
class Scene {
  public:
    virtual ~Scene();
    virtual void create(const Params& params);
    virtual void enter(const Params& params);
    virtual void exit();
    virtual void destroy();
    // A key going down while the scene listens, before the keyboard focus hears it; true when
    // the scene took it. By default its objects' key drags answer (Engine::keyDragKey: a piece
    // in hand, a ring turning); the focus, Engine::placeFocus(), says which place is focused.
    virtual bool keyPressed(Key key);

    const std::string& name() const { return name_; }
    Group& layer() { return *layer_; }
    Engine& engine() { return *engine_; }
    bool isListening() const { return listening_; }
    // The object the advance keys touch (see Engine::key); null when the scene has none.
    Node* advanceTarget() const { return advanceTarget_.get(); }
    // Alive until the scene is destroyed: the owner of everything it starts.
    LifeToken lifeToken() const { return life_.token(); }

  protected:
    Scene() = default;

    Image& image(const std::string& path, double left, double top);
    Image& image(Group& parent, const std::string& path, double left, double top);
    Text& text(const std::string& content, double left, double top, const TextStyle& style = {});
    Group& group();

    // Binds a touch handler; the object listens while the scene does (from enter to exit).
    void bind(Node& node, TouchHandler handler);
    void draggable(Node& node, DragOptions options);
    // Space, Enter and the Right arrow then do what a touch on `node` does.
    void advanceWith(Node& node) { advanceTarget_ = Watched<Node>(node); }
    TweenHandle tween(Node& node, const TweenTo& to, TweenOptions options = {});
    TimerHandle after(double ms, std::function<void()> action);
    TimelineHandle play(Step timeline);
    // Plays the video once, full-screen; `finished` runs when it has ended (1500 ms later in the
    // no-video mode), unless this scene has gone by then.
    void playVideo(const std::string& file, std::function<void()> finished);
    void on(const std::string& event, std::function<void()> handler);
    void gotoScene(const std::string& target, Transition transition = Transition::CrossFade,
                   Params params = {});

  private:
    friend class Director;
    void setListening(bool listening);

    Life life_;
    Engine* engine_ = nullptr;
    std::string name_;
    Group* layer_ = nullptr;
    bool listening_ = false;
    std::vector<Watched<Node>> bound_;
    Watched<Node> advanceTarget_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class Director {
  public:
    explicit Director(Engine& engine) : engine_(engine) {}
    ~Director();

    void registerScene(const std::string& name, SceneFactory factory);
    bool hasScene(const std::string& name) const;

    void gotoScene(const std::string& target, Transition transition = Transition::CrossFade,
                   Params params = {});
    // Empty until the first go-to.
    const std::string& currentName() const { return currentName_; }
    // Hears the name of every scene once it is built and on its way onto the screen.
    void setSceneChangeListener(std::function<void(const std::string&)> listener) {
        sceneChanged_ = std::move(listener);
    }
    Scene* current() { return onScreen_.get(); }
    // The scene fading out during a transition; null at other times.
    Scene* leaving() { return leaving_.get(); }
    bool inTransition() const { return inTransition_; }
    int aliveScenes() const;

    // Frees scenes destroyed during the last call; the engine calls it at safe points.
    void collectGarbage();
    // Destroys and frees every scene now, keeping the current name: for shutting down before
    // the units the scenes use go.
    void clear();

  private:
    void finishTransition();
    void destroyScene(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::map<std::string, SceneFactory> registry_;
    std::string currentName_;
    std::function<void(const std::string&)> sceneChanged_;
    std::unique_ptr<Scene> onScreen_;
    std::unique_ptr<Scene> leaving_;
    Params enterParams_;
    bool inTransition_ = false;
    Life life_;  // the owner of the cross-fades
    TweenHandle fadeIn_, fadeOut_;
    std::vector<std::unique_ptr<Scene>> graveyard_;
    std::vector<std::unique_ptr<Node>> graveyardLayers_;
};

}  // namespace engine
