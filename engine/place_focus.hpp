#pragma once
// The keyboard focus: Tab, Shift+Tab and the arrows (a gamepad's D-pad and stick) move it among
// the places that would take a touch now, in reading order, and Enter or Space touch the focused
// place where the hit query gives it the touch, through the touch dispatch as a finger would. The
// places come from the same query the cursor and the reveal ask (Engine::takerAt), never from a
// list of their own. The first pointer move hides the focus; the mouse and touch work on.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/keys.hpp"

namespace engine {

class Engine;

// One place that would take a touch now.
struct Place {
    Node* owner = nullptr;  // the object that takes the touch
    std::size_t area = 0;   // which of its touch areas (Node::touchAreas)
    std::string name;       // "the path ahead"; empty: a place nobody named, a fault
    Quad outline;           // what the focus draws
    Vec2 point;             // where its touch begins: the area's centre, or the point nearest it
                            // that the hit query gives to this place
};

class PlaceFocus {
  public:
    explicit PlaceFocus(Engine& engine) : engine_(engine) {}

    // Every place that would take a touch now, in reading order (rows top to bottom, each row
    // left to right); none during a video.
    std::vector<Place> places() const;
    // The focused place, while the focus is shown and that place still takes a touch.
    std::optional<Place> current() const;
    bool isShown() const { return current().has_value(); }
    // The next place (`step` 1) or the previous (-1), wrapping round; from no focus, the first
    // or the last. False when there is no place at all.
    bool move(int step);
    // A touch that begins and ends at the focused place's point. False when none is focused, or
    // while a touch under way holds the touch focus.
    bool touch();
    void hide() { mark_.reset(); }
    // What a key going down does to the focus: true when the focus took it. Tab, Shift+Tab and
    // the arrows move it; Enter and Space touch the focused place. Without a focus shown, the
    // advance keys are left to the scene's advance target when it has one (a conversation goes
    // on as before); else they and the arrows show the focus on the first place.
    bool key(Key key);
    // Hears every move onto a place (the voice says its name).
    void setListener(std::function<void(const Place&)> listener) {
        listener_ = std::move(listener);
    }

  private:
    struct Mark {
        Watched<Node> owner;
        std::size_t area = 0;
        std::string name;
    };
    // Where a touch beginning in `area` of `owner` would go to that very place, nearest its
    // centre first; none when it would go elsewhere everywhere.
    std::optional<Vec2> pointOf(const Node& owner, std::size_t area,
                                const std::vector<Area>& areas) const;
    bool goesTo(const Node& owner, std::size_t area, const std::vector<Area>& areas,
                Vec2 point) const;

    Engine& engine_;
    std::optional<Mark> mark_;
    std::function<void(const Place&)> listener_;
};

}  // namespace engine
