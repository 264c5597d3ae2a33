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
#include "engine/keys.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/timeline.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"

namespace engine {

enum class AppEvent { Start, Suspend, Resume, Exit };

// One thing that came in from the player or the system, as a recorder sees it.
struct Input {
    enum class Kind { Touch, Key, App };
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
    // nothing takes the touch.
    void touch(TouchPhase phase, double x, double y);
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
    // it; else an advance key going down does on the scene on screen what a touch on the object
    // it advances with does. Nothing reaches a scene during a video or a transition.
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

    void setAppEventHandler(std::function<void(AppEvent)> handler);
    void appEvent(AppEvent event);

  private:
    void tickAnimations(Group& group);
    void advanceScene();
    void observe(const Input& input);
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
    std::int64_t frame_ = 0;
    double timeTarget_ = 0;  // where advanceTime has brought game time
    Watched<Node> focus_;
    std::function<void(AppEvent)> appEventHandler_;
    std::function<bool(Key, KeyPhase)> keyHandler_;
    std::function<void(const Input&)> inputObserver_;
    LoadObserver loadObserver_;
    bool revealing_ = false;
};

}  // namespace engine
