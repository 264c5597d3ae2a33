#include "pit/doors_room.hpp"

#include "shell/music_player.hpp"

namespace pit {

namespace {

using shell::Op;

constexpr const char* kReadThePlaqueFirst = "You should read the plaque before you open the door.";
constexpr const char* kLocked =
    "Door is locked and there is a keyhole.\nThe door has a brass plaque in the center of the "
    "frame.";

}  // namespace

const rooms::RoomRow& doorsRow() {
    static const rooms::RoomRow row{.scene = kDoorsRoom, .picture = "Pit/PitABOn.jpg"};
    return row;
}

const std::array<Door, 2>& doors() {
    static const std::array<Door, 2> table = {{
        {kDoorA,
         "The plaque says:\n  \"Your father was a liar and a cheat. His fortune was built on a\n"
         "    mountain of dishonesty\"",
         "Door A - There is a plaque on this door.  You need to read what is says.",
         // The briefcase is put away for the rest of the pit.
         {{Op::FadeOutText},
          {Op::ShutInventory},
          {Op::HideInventory},
          {Op::Music, shell::kStopMyMusic}},
         "PitACGood"},
        {kDoorB,
         "The plaque says:\n  \"Your father was an honest and diligent man. He was admired by "
         "many\n    for these traits.\"",
         "Door B - There is a plaque on this door.  You need to read what is says.",
         // The key goes back to its place, for the next try; the briefcase stays at hand.
         {{Op::RemoveObject, kKeyItem}, {Op::FadeOutText}, {Op::Music, shell::kStopMyMusic}},
         "PitACBad"},
    }};
    return table;
}

void DoorsRoom::create(const engine::Params& params) {
    Room::create(params);
    keyGone_ = &image(kKeyGonePicture, 0, 0);
    bindLikeThePicture(*keyGone_);
    const bool held = services.inventory.checkForObject(kKeyItem);
    picture().alpha = held ? 0 : 1;
    keyGone_->alpha = held ? 1 : 0;
}

bool DoorsRoom::touched(const engine::TouchEvent& event) {
    if (kKey.contains(event.x, event.y)) {
        takeKey();
        return true;
    }
    const std::optional<std::size_t> door = doorAt(event.x, event.y);
    if (door) tryDoor(*door, event.x, event.y);
    return door.has_value();
}

std::optional<std::size_t> DoorsRoom::doorAt(double x, double y) const {
    for (std::size_t door = 0; door < doors().size(); ++door) {
        if (doors()[door].regions.door.contains(x, y)) return door;
    }
    return std::nullopt;
}

bool DoorsRoom::keyOnItsNail() const {
    return !services.inventory.checkForObject(kKeyItem);
}

bool DoorsRoom::actsAt(double x, double y) const {
    return (keyOnItsNail() && kKey.contains(x, y)) || doorAt(x, y).has_value();
}

std::vector<engine::Rect> DoorsRoom::activeAreas() const {
    std::vector<engine::Rect> areas;
    if (keyOnItsNail()) areas.push_back(areaOf(kKey));
    for (const Door& door : doors()) {
        for (const rooms::Region& region :
             {door.regions.plaque, door.regions.keyhole, door.regions.door}) {
            areas.push_back(areaOf(region));
        }
    }
    return areas;
}

void DoorsRoom::takeKey() {
    if (!keyOnItsNail()) return;
    playSound(services.sounds.zingSFX);
    services.inventory.addObject(kKeyItem);
    tween(*keyGone_, {.alpha = 1}, {.time = 400, .delay = 150});
    services.text.displayTextFadeTextMiddle("You found a key.");
}

void DoorsRoom::tryDoor(std::size_t which, double x, double y) {
    const Door& door = doors()[which];
    const bool keySelected = services.inventory.getSelectedItem() == kKeyItem;
    if (plaqueRead_[which] && keySelected) {
        act(door.opening);
        go(door.leadsTo);
    } else if (door.regions.plaque.contains(x, y)) {
        plaqueRead_[which] = true;
        services.text.displayTextFadeOn(door.plaqueWords);
    } else if (door.regions.keyhole.contains(x, y)) {
        services.text.displayTextFadeOn(keySelected ? kReadThePlaqueFirst : kLocked);
    } else {
        services.text.displayTextFadeOn(door.unread);
    }
}

}  // namespace pit
