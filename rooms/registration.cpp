/*
 * Gathers a scene's declaration from its row and registers the scene with it. declarationOf walks
 * the regions, pickups and act lists, then the extra names, and registerRooms does this for each
 * row of a table, with the plain Room as its class.
 */
#include "rooms/registration.hpp"

#include <algorithm>

namespace rooms {

using shell::addOnce;

shell::SceneInfo declarationOf(const RoomRow& row, const std::string& kind, const Extra& extra) {
    shell::SceneInfo info{.name = row.scene,
                          .kind = kind,
                          .briefcaseHidden = row.briefcaseHidden,
                          .instant = extra.instant};
    shell::Uses& uses = info.uses;
    for (const Hotspot& hotspot : row.hotspots) {
        shell::addPlace(info.places, hotspot.name);
        addOnce(info.targets, hotspot.target);
        for (const std::string& v : hotspot.when.recorded) addOnce(uses.reads, v);
        for (const std::string& v : hotspot.when.notRecorded) addOnce(uses.reads, v);
        addOnce(uses, shell::usesOf(hotspot.acts));
    }
    for (const std::string& target : extra.targets) addOnce(info.targets, target);
    addOnce(info.assets, row.picture);
    for (const Pickup& pickup : row.pickups) {
        shell::addPlace(info.places, pickup.name);
        addOnce(info.assets, pickup.image);
        // Placing a piece reads its variable to see whether it was found, and picking it up
        // records it, so the variable is both read and written.
        addOnce(uses,
                {.reads = {pickup.variable}, .writes = {pickup.variable}, .gives = {pickup.item}});
    }
    for (const std::string& asset : extra.assets) addOnce(info.assets, asset);
    for (const std::string& place : extra.places) shell::addPlace(info.places, place);
    for (const shell::Acts* acts : {&row.onCreate, &row.onEnter, &row.onTouch})
        addOnce(uses, shell::usesOf(*acts));
    addOnce(uses, extra.uses);
    return info;
}

void registerRooms(shell::SceneRegistry& registry, shell::Services& services,
                   const std::vector<RoomRow>& rows) {
    // Each factory keeps a reference to its row, so the vector must not be reallocated or
    // destroyed while the registry can still create rooms.
    for (const RoomRow& row : rows) registerRoom(registry, services, row);
}

}  // namespace rooms
