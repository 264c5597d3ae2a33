#pragma once
// The 2D platform every scene stands on: one thread, driven one display frame at a time. The
// game clock advances by display frames (60 a second), never by wall time, so a headless run is
// deterministic and as fast as the machine allows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.hpp"
#include "engine/display.hpp"
#include "engine/drag.hpp"
#include "engine/events.hpp"
#include "engine/interfaces.hpp"
#include "engine/key_drag.hpp"
#include "engine/keys.hpp"
#include "engine/place_focus.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/timeline.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"

namespace engine {

enum class AppEvent { Start, Suspend, Resume, Exit };

// One thing that came in from the player or the system, as a recorder sees it.
struct Input {
    // Pointer: the mouse moved without a button down, heard only when that hid the focus.
    enum class Kind { Touch, Key, App, Pointer };
    Kind kind = Kind::Touch;
    TouchPhase touch = TouchPhase::Began;
    Vec2 at;
    Key key = Key::Space;
    KeyPhase keyPhase = KeyPhase::Down;
    AppEvent app = AppEvent::Start;
};

class Engine {
  public:
    Engine(Renderer& renderer, Audio& audio, Video& video, Console& console);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Renderer& renderer() { return renderer_; }
    Audio& audio() { return audio_; }
    Video& video() { return video_; }
    Console& console() { return console_; }
    Stage& stage() { return stage_; }
    Tweens& tweens() { return tweens_; }
    Timers& timers() { return timers_; }
    EventBus& events() { return events_; }
    Director& director() { return director_; }
    Random& random() { return random_; }
    PlaceFocus& placeFocus() { return placeFocus_; }
    const PlaceFocus& placeFocus() const { return placeFocus_; }

    // The clock: game time is the number of display frames times 1000 / 60 ms.
    double now() const;
    std::int64_t frameCount() const { return frame_; }
    void advanceFrame();
    // Runs display frames until game time has moved on by `ms` from where the previous call
    // left it, so that many short waits do not drift; `afterFrame` runs after each frame. For
    // the headless drivers (tests, robot scripts); the desktop loop runs frame by frame.
    void advanceTime(double ms, const std::function<void()>& afterFrame = {});
    // The first frame to come in which something may change without input: the next one while
    // a tween, a frame animation, a sprite, a video or a sound fade is under way, else the one
    // in which the next timer fires (never later); none while only input can change the game.
    // The frames before it change nothing, so a window need not wake to show them.
    std::optional<std::int64_t> nextDueFrame() const;

    // Input, in stage coordinates. During a video, or for scene objects during a transition,
    // nothing takes the touch. A touch that begins hides the keyboard focus.
    void touch(TouchPhase phase, double x, double y);
    // The mouse moved over the stage with no button down: the first move hides the focus.
    void pointerMoved(Vec2 at);
    // The rest of the current touch goes to `node` alone; null releases it. A touch that ends
    // releases the focus by itself.
    void setFocus(Node* node);
    Node* focus() const;

    // Asked without acting, as the cursor and the reveal ask: the object that would take a touch
    // beginning here (the first the dispatch would offer it to whose hit shape takes it; the
    // focus while there is one), or null.
    Node* takerAt(Vec2 point) const;
    // Where a touch would be taken now, topmost first: each touchable object's areas or bounds.
    std::vector<Quad> touchOutlines() const;
    // While on, the stage shows those outlines, brought up to date every display frame.
    void setRevealing(bool revealing);

    // A key: first to the key handler (the game's own keys), which returns true when it took
    // it; then, going down, to the scene on screen (Scene::keyPressed: a scene that holds a
    // keyboard drag), then to the keyboard focus (PlaceFocus::key); else an advance key going
    // down does on the scene what a touch on the object it advances with does. Nothing reaches
    // a scene or the focus during a video or a transition. The focus is drawn as the reveal's
    // outline of its one place, brought up to date every display frame.
    void key(Key key, KeyPhase phase);
    void setKeyHandler(std::function<bool(Key, KeyPhase)> handler);
    // Hears every touch, key and application event as it comes in, before it is handled.
    void setInputObserver(std::function<void(const Input&)> observer);

    // Display objects. Pictures are placed by their top-left corner at scale 1; later moves set
    // the centre. Frame animations and sprites are placed by their centre.
    Group& newGroup(Group& parent);
    Image& newImage(Group& parent, const std::string& path, double left, double top);
    Image& newImageRect(Group& parent, const std::string& path, double left, double top, Size size);
    Text& newText(Group& parent, const std::string& content, double left, double top,
                  const TextStyle& style = {});
    FrameAnimation& newFrameAnimation(Group& parent, const std::vector<std::string>& frames,
                                      Vec2 centre);
    Sprite& newSprite(Group& parent, const std::vector<std::string>& frames, Size frameSize,
                      Vec2 centre, double speed);

    // Tweens, timers, timelines and videos, each for an owner (a scene, the briefcase): once the
    // owner has gone, none of them runs or calls back. Scenes use their own helpers.
    TweenHandle tween(Node& node, const TweenTo& to, TweenOptions options, LifeToken owner);
    TimerHandle after(double ms, std::function<void()> action, LifeToken owner);
    TimelineHandle play(Step timeline, LifeToken owner);
    // Plays a video full-screen; `onComplete` runs when it has ended.
    void playVideo(const std::string& path, std::function<void()> onComplete, LifeToken owner);

    // Hears the path of every picture and video loaded, before it is loaded, with the group a
    // picture goes into (null for a video): the game holds the scene on screen to what it
    // declared.
    using LoadObserver = std::function<void(const std::string& path, const Group* into)>;
    void setLoadObserver(LoadObserver observer);

    void makeDraggable(Node& node, DragOptions options);
    void stopDragging(Node& node);

    // Drags by keys (see KeyDrag), answered only while the object takes touches and no finger
    // is down. A key going down (Scene::keyPressed's default): true when it was a drag's: an
    // arrow of its own on the focused object; any arrow, Tab or Shift+Tab while one is held;
    // Enter or Space to pick one up or to let it go; Escape, while one is held, to put it back
    // where it was picked up and let it go. A real touch lets go of what the keys hold first.
    void makeKeyDraggable(Node& node, KeyDrag drag);
    bool keyDragKey(Key key);
    // What the keys hold now, or null.
    Node* keyHeld() const { return keyHeld_.get(); }
    // Hears the words of each keyed move (KeyDrag::said), for the voice.
    void setKeyDragListener(std::function<void(const std::string&)> listener);

    void setAppEventHandler(std::function<void(AppEvent)> handler);
    void appEvent(AppEvent event);

  private:
    friend class PlaceFocus;
    void tickAnimations(Group& group);
    void advanceScene();
    // Whether the advance keys would act now: the scene's advance target would take a touch at
    // its centre.
    bool advanceWouldAct();
    // A touch offered to the stage as a finger's would be, unheard by the input observer: the
    // focus's touch is its key's doing.
    void dispatchTouch(TouchPhase phase, double x, double y);
    // The reveal's outlines while it is on, and the focused place's.
    void refreshOutlines();
    void observe(const Input& input);
    // The key drag of the object, when the keys may drag it now: a touch beginning at its grip
    // would be its own.
    const KeyDrag* keyDragOf(const Node& node) const;
    Vec2 gripOf(const Node& node, const KeyDrag& drag) const;
    bool keyDragMove(Node& focused, Direction direction);
    bool keyDragPress(Node& focused);
    void letGoByKeys(Vec2 at);
    void sayKeyDrag(const Node& node, Vec2 to);
    std::shared_ptr<const Texture> load(const std::string& path, const Group& into);
    std::vector<std::shared_ptr<const Texture>> loadFrames(const std::vector<std::string>& frames,
                                                           const Group& into);

    Renderer& renderer_;
    Audio& audio_;
    Video& video_;
    Console& console_;
    Stage stage_;
    Tweens tweens_;
    Timers timers_;
    EventBus events_;
    Random random_;
    // Last of the units: it goes first, and its scenes with it.
    Director director_;
    PlaceFocus placeFocus_{*this};
    std::int64_t frame_ = 0;
    double timeTarget_ = 0;  // where advanceTime has brought game time
    Watched<Node> focus_;
    std::function<void(AppEvent)> appEventHandler_;
    std::function<bool(Key, KeyPhase)> keyHandler_;
    std::function<void(const Input&)> inputObserver_;
    LoadObserver loadObserver_;
    bool revealing_ = false;
    Watched<Node> keyHeld_;
    std::function<void(const std::string&)> keyDragListener_;
    Vec2 keyGrip_;    // where the keys picked it up
    Vec2 keyFinger_;  // where the keys' finger is now
};

}  // namespace engine
