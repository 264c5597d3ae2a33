#include "rooms/registration.hpp"

#include <algorithm>

namespace rooms {

namespace {

void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

}  // namespace

shell::SceneInfo declarationOf(const RoomRow& row, const std::string& kind, const Extra& extra) {
    shell::SceneInfo info{.name = row.scene, .kind = kind, .briefcaseHidden = row.briefcaseHidden};
    for (const Hotspot& hotspot : row.hotspots) addOnce(info.targets, hotspot.target);
    for (const std::string& target : extra.targets) addOnce(info.targets, target);
    addOnce(info.assets, row.picture);
    for (const Pickup& pickup : row.pickups) addOnce(info.assets, pickup.image);
    for (const std::string& asset : extra.assets) addOnce(info.assets, asset);
    return info;
}

void registerRooms(shell::SceneRegistry& registry, shell::Services& services,
                   const std::vector<RoomRow>& rows) {
    for (const RoomRow& row : rows) registerRoom(registry, services, row);
}

}  // namespace rooms
