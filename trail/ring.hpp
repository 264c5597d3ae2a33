#pragma once
// The ring of trail rooms from the hub round to the hub, with the side paths to Ian's place and
// to the shed: each room a row of the room kind.

#include <vector>

#include "rooms/room_row.hpp"

namespace trail {

// The rooms played by the room kind as they stand.
const std::vector<rooms::RoomRow>& ringRows();
// PathG, whose piece the wind blows through it (trail/wind_room.hpp).
const rooms::RoomRow& windRoomRow();

}  // namespace trail
