#include <algorithm>
#include <memory>

#include "pit/choice_room.hpp"
#include "pit/doors_room.hpp"
#include "pit/pictures.hpp"
#include "pit/pit.hpp"
#include "pit/staged_scene.hpp"
#include "rooms/registration.hpp"

namespace pit {

namespace {

// The pit floor, where the briefcase comes back after the fall.
const rooms::RoomRow& floorRow() {
    static const rooms::RoomRow row{
        .scene = "PitA",
        .picture = "Pit/PitA.jpg",
        .hotspots = {{"the way to the doors", kWayToTheDoors, kDoorsRoom}},
        .onEnter = {{shell::Op::ShowSmooth}},
    };
    return row;
}

rooms::Extra doorsExtra() {
    // An opened door switches to what lies behind it at once.
    rooms::Extra extra{
        .assets = {kKeyGonePicture}, .uses = {.gives = {kKeyItem}}, .places = doorsPlaces()};
    for (const Door& door : doors()) {
        extra.targets.push_back(door.leadsTo);
        extra.instant.push_back(door.leadsTo);
        shell::addOnce(extra.uses, shell::usesOf(door.opening));
    }
    return extra;
}

shell::SceneInfo declarationOf(const ChoiceRow& row) {
    // The choice made, its verdict follows at once.
    rooms::Extra extra{.assets = {kArrowImage}};
    for (const Way& way : row.ways) {
        extra.places.push_back(way.plaque.name);
        extra.places.push_back(way.arrow.name);
        extra.targets.push_back(way.arrow.leadsTo);
        extra.instant.push_back(way.arrow.leadsTo);
    }
    if (row.outOfTheDark) extra.assets.push_back(kBlackFrame);
    return rooms::declarationOf(row.room, "choice room", extra);
}

shell::SceneInfo declarationOf(const StagedRow& row) {
    // Past the doors the briefcase stays hidden; the one way back to the doors, the spikes'
    // death, comes from the doors' room as it was left.
    shell::SceneInfo info{.name = row.scene,
                          .kind = row.kind,
                          .targets = {row.next},
                          .briefcaseHidden = row.next != kDoorsRoom,
                          .places = {kGoOnPlace}};
    if (row.outOfTheDark) info.assets.push_back(kBlackFrame);
    for (const std::string& picture : {row.first, row.second}) {
        if (std::find(info.assets.begin(), info.assets.end(), picture) == info.assets.end())
            info.assets.push_back(picture);
    }
    return info;
}

}  // namespace

void registerScenes(shell::SceneRegistry& registry, shell::Services& services) {
    // The tables live for the whole run, so each scene can hold its row.
    rooms::registerRoom(registry, services, floorRow());
    rooms::registerRoom<DoorsRoom>(registry, services, doorsRow(), "doors and key", doorsExtra());
    for (const ChoiceRow& row : choiceRooms()) {
        registry.add(declarationOf(row),
                     [&services, &row] { return std::make_unique<ChoiceRoom>(services, row); });
    }
    for (const StagedRow& row : stagedScenes()) {
        registry.add(declarationOf(row),
                     [&services, &row] { return std::make_unique<StagedScene>(services, row); });
    }
}

}  // namespace pit
