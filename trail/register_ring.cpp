#include "rooms/registration.hpp"
#include "trail/registration.hpp"
#include "trail/ring.hpp"
#include "trail/wind_room.hpp"

namespace trail {

void registerRing(shell::SceneRegistry& registry, shell::Services& services) {
    rooms::registerRooms(registry, services, ringRows());
    rooms::registerRoom<WindRoom>(registry, services, windRoomRow(), "room",
                                  {.assets = {kWindSound}});
}

}  // namespace trail
