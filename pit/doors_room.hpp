#pragma once
// The two doors and the key: each door opens only to the key in hand once its own plaque has
// been read; the right door leads on, the wrong one takes the key back and kills.

#include <array>
#include <string>
#include <vector>

#include "pit/regions.hpp"
#include "rooms/room.hpp"

namespace pit {

inline constexpr const char* kKeyItem = "I_PitKeyA";

struct Door {
    // "door A": the door's place; its plaque and keyhole are "door A's plaque", "door A's
    // keyhole" to the keyboard focus and the voice.
    const char* name;
    DoorRegions regions;
    const char* plaqueWords;
    const char* unread;   // what a touch elsewhere on the door says
    shell::Acts opening;  // before the scene changes
    const char* leadsTo;
};

class DoorsRoom : public rooms::Room {
  public:
    using Room::Room;

    void create(const engine::Params& params) override;

  private:
    // Where on a door a touch began.
    enum class Part { Plaque, Keyhole, Frame };
    friend std::vector<std::string> doorsPlaces();
    static std::string placeOf(const Door& door, Part part);
    bool keyOnItsNail() const;
    void takeKey();
    void tryDoor(std::size_t door, Part part);

    engine::Image* keyGone_ = nullptr;
    std::array<bool, 2> plaqueRead_{};
};

// The room's row and what it declares beyond it.
const rooms::RoomRow& doorsRow();
const std::array<Door, 2>& doors();
inline constexpr const char* kKeyPlace = "the key";
// The names of the room's own places: the key, then each door's plaque, keyhole and door.
std::vector<std::string> doorsPlaces();
inline constexpr const char* kDoorsRoom = "PitAB";
inline constexpr const char* kKeyGonePicture = "Pit/PitABOff.jpg";

}  // namespace pit
