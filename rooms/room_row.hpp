#pragma once
// A room as a row: its picture, its regions in the order they are tested, the pieces lying in it,
// when it clears the text, and what it does on create, on enter and on every touch. One class
// (rooms/room.hpp) plays every row; registering the row declares its targets and assets.

#include <string>
#include <vector>

#include "rooms/region.hpp"
#include "shell/scene/actions.hpp"

namespace rooms {

// When a room calls fadeOutText: on every touch that begins, before the regions are tested;
// only in a region that leads on, before the scene change; or never.
enum class ClearsText { First, OnLeaving, No };

// What must hold for a region to act; an empty field asks nothing.
struct When {
    std::string selected;                  // the briefcase's selected item is this one
    std::vector<std::string> recorded;     // saved variables that must be recorded
    std::vector<std::string> notRecorded;  // saved variables that must not be
};

// A step to the next room: the footstep, and the briefcase closed behind.
inline const shell::Acts kWalk = {{shell::Op::FootStep}, {shell::Op::ShutInventory}};

// A region with what it does, under the short name the keyboard focus and the voice give it
// ("the path ahead"); regions that share a place (one door, asked with different items) share
// its name.
struct Hotspot {
    std::string name;
    Region region;
    std::string target;  // "" stays in the room
    shell::Acts acts = kWalk;
    When when = {};
    bool handled = true;  // whether the touch stops here
};

enum class Placed { TopLeft, Centre };

// A thing lying in the room: shown until its saved variable is recorded, then never again. A
// touch on it shows its text, fades it and adds its item and variable; the room is not left.
struct Pickup {
    std::string name;  // the place's short name: "the map piece"
    std::string image;
    Placed placed;
    double x, y;
    double scale = 1;
    std::string item;
    std::string variable;
    std::string text;  // shown with displayTextFadeTextMiddle
    double fadeOutMs = 200;
};

struct RoomRow {
    std::string scene;
    std::string picture;  // full-screen, top-left at (0, 0), the room's touch target
    std::vector<Hotspot> hotspots;
    ClearsText clearsText = ClearsText::No;
    std::vector<Pickup> pickups = {};
    shell::Acts onCreate = {};
    shell::Acts onEnter = {};
    shell::Acts onTouch = {};      // on every touch that begins on the picture, before the regions
    bool briefcaseHidden = false;  // as shell::SceneInfo's
};

}  // namespace rooms
