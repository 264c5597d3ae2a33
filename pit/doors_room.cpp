/*
 * Runs a room with a key and two doors, where a door opens once its own plaque has been read and
 * the key is the selected item. create() registers the places that take a touch and lays a second
 * picture over the room's own; takeKey() gives the key and fades that second picture in; tryDoor()
 * settles every touch on a door. Whether the key is still on its nail is asked of the inventory
 * each time, while the plaques read are remembered by the room object.
 */
#include "pit/doors_room.hpp"

#include "shell/core/music_player.hpp"

namespace pit {

namespace {

using shell::Op;

constexpr const char* kReadThePlaqueFirst = "You should read the plaque before you open the door.";
constexpr const char* kLocked =
    "Door is locked and there is a keyhole.\nThe door has a brass plaque in the center of the "
    "frame.";

// A plaque or keyhole is a part of its door's frame: a touch there is a touch on the door.
constexpr bool within(const rooms::Region& part, const rooms::Region& whole) {
    // Edges may coincide: a part flush with its door's border still counts as within.
    return part.left >= whole.left && part.right <= whole.right && part.top >= whole.top &&
           part.bottom <= whole.bottom;
}
// A region moved so that a part sticks out of its door stops the build here.
static_assert(within(kDoorA.plaque, kDoorA.door) && within(kDoorA.keyhole, kDoorA.door) &&
              within(kDoorB.plaque, kDoorB.door) && within(kDoorB.keyhole, kDoorB.door));

}  // namespace

const rooms::RoomRow& doorsRow() {
    static const rooms::RoomRow row{.scene = kDoorsRoom, .picture = "Pit/PitABOn.jpg"};
    return row;
}

const std::array<Door, 2>& doors() {
    static const std::array<Door, 2> table = {{
        {"door A",
         kDoorA,
         "The plaque says:\n  \"Your father was a liar and a cheat. His fortune was built on a\n"
         "    mountain of dishonesty\"",
         "Door A - There is a plaque on this door.  You need to read what is says.",
         // The briefcase is put away for the rest of the pit.
         {{Op::FadeOutText},
          {Op::ShutInventory},
          {Op::HideInventory},
          {Op::Music, shell::kStopMyMusic}},
         "PitACGood"},
        {"door B",
         kDoorB,
         "The plaque says:\n  \"Your father was an honest and diligent man. He was admired by "
         "many\n    for these traits.\"",
         "Door B - There is a plaque on this door.  You need to read what is says.",
         // The key goes back to its place, for the next try; the briefcase stays at hand.
         {{Op::RemoveObject, kKeyItem}, {Op::FadeOutText}, {Op::Music, shell::kStopMyMusic}},
         "PitACBad"},
    }};
    return table;
}

std::string DoorsRoom::placeOf(const Door& door, Part part) {
    switch (part) {
        case Part::Plaque:
            return std::string(door.name) + "'s plaque";
        case Part::Keyhole:
            return std::string(door.name) + "'s keyhole";
        case Part::Frame:
            break;
    }
    return door.name;
}

// Gives seven names, the key's and three for each of two doors, in the order in which create()
// adds their spots; keep the two in step.
std::vector<std::string> doorsPlaces() {
    std::vector<std::string> places = {kKeyPlace};
    for (const Door& door : doors()) {
        for (const DoorsRoom::Part part :
             {DoorsRoom::Part::Plaque, DoorsRoom::Part::Keyhole, DoorsRoom::Part::Frame}) {
            places.push_back(DoorsRoom::placeOf(door, part));
        }
    }
    return places;
}

void DoorsRoom::create(const engine::Params& params) {
    // The key on its nail, then each door: its plaque, its keyhole, the rest of its frame.
    addSpot({.region = kKey,
             .holds = [this] { return keyOnItsNail(); },
             .act =
                 [this] {
                     takeKey();
                     return true;
                 },
             .name = kKeyPlace},
            rooms::Asked::BeforeTheRow);
    for (std::size_t which = 0; which < doors().size(); ++which) {
        const DoorRegions& regions = doors()[which].regions;
        // The door's region contains the other two, so it comes last and is left the touches that
        // neither of them takes.
        for (const std::pair<rooms::Region, Part>& spot :
             {std::pair{regions.plaque, Part::Plaque}, std::pair{regions.keyhole, Part::Keyhole},
              std::pair{regions.door, Part::Frame}}) {
            const Part part = spot.second;
            addSpot({.region = spot.first,
                     .act =
                         [this, which, part] {
                             tryDoor(which, part);
                             return true;
                         },
                     .name = placeOf(doors()[which], part)},
                    rooms::Asked::BeforeTheRow);
        }
    }
    Room::create(params);
    keyGone_ = &image(kKeyGonePicture, 0, 0);
    // This picture lies over the room's own even while invisible, so it must answer touches in the
    // same way.
    bindLikeThePicture(*keyGone_);
    // Entered with the key already held, the room shows the second picture at once. Otherwise that
    // one starts at alpha 0, and takeKey() later fades it in over the first, which stays opaque
    // beneath.
    const bool held = services.inventory.checkForObject(kKeyItem);
    picture().alpha = held ? 0 : 1;
    keyGone_->alpha = held ? 1 : 0;
}

bool DoorsRoom::keyOnItsNail() const {
    return !services.inventory.checkForObject(kKeyItem);
}

void DoorsRoom::takeKey() {
    // The same test guards the spot; repeated here, it keeps a second call from giving the key
    // twice.
    if (!keyOnItsNail()) return;
    playSound(services.sounds.zingSFX);
    give(kKeyItem);
    tween(*keyGone_, {.alpha = 1}, {.time = 400, .delay = 150});
    services.text.displayTextFadeTextMiddle("You found a key.");
}

void DoorsRoom::tryDoor(std::size_t which, Part part) {
    const Door& door = doors()[which];
    const bool keySelected = services.inventory.getSelectedItem() == kKeyItem;
    // With both conditions met, a touch on any part opens the door, the plaque included. Otherwise
    // the part decides: with the key selected, a first touch on door A's plaque reads it and a
    // second opens door A, while door B still wants its own plaque read.
    if (plaqueRead_[which] && keySelected) {
        act(door.opening);
        go(door.leadsTo);
    } else if (part == Part::Plaque) {
        plaqueRead_[which] = true;
        services.text.displayTextFadeOn(door.plaqueWords);
    } else if (part == Part::Keyhole) {
        // A selected key gets this far only while the plaque is unread, so that wording always
        // fits.
        services.text.displayTextFadeOn(keySelected ? kReadThePlaqueFirst : kLocked);
    } else {
        services.text.displayTextFadeOn(door.unread);
    }
}

}  // namespace pit
