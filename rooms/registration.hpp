#pragma once
// Registering a room declares what its row names: the scenes its regions lead to and the pictures
// it shows, so that the lint's lists and the room cannot drift apart. A room with behaviour of its
// own adds, next to its code, the targets and assets only it knows.

#include <memory>
#include <string>
#include <vector>

#include "rooms/room.hpp"
#include "shell/core/scene_registry.hpp"
#include "shell/scene/services.hpp"

namespace rooms {

struct Extra {
    std::vector<std::string> targets = {};
    std::vector<std::string> assets = {};
    shell::Uses uses = {};
    std::vector<std::string> instant = {};  // of the targets
    std::vector<std::string> places = {};   // the names of the room's own spots and objects
};

// What the row declares, with `extra` after it, each name once, in the order they are given.
shell::SceneInfo declarationOf(const RoomRow& row, const std::string& kind = "room",
                               const Extra& extra = {});

// Registers `row` (which lives as long as the registry: a chapter's table) played by `Kind`.
template <class Kind = Room>
void registerRoom(shell::SceneRegistry& registry, shell::Services& services, const RoomRow& row,
                  const std::string& kind = "room", const Extra& extra = {});

void registerRooms(shell::SceneRegistry& registry, shell::Services& services,
                   const std::vector<RoomRow>& rows);

template <class Kind>
void registerRoom(shell::SceneRegistry& registry, shell::Services& services, const RoomRow& row,
                  const std::string& kind, const Extra& extra) {
    registry.add(declarationOf(row, kind, extra),
                 [&services, &row] { return std::make_unique<Kind>(services, row); });
}

}  // namespace rooms
