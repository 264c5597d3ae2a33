#pragma once
// PathG: the wind blows a map piece through the room, from the left edge to beyond the right,
// spinning. Until it has been caught or has blown away the room's ways do not open: its regions
// act only while the piece's alpha is exactly 0.

#include "rooms/room.hpp"

namespace trail {

class WindRoom : public rooms::Room {
  public:
    using Room::Room;

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  private:
    void blow(engine::Image& piece);
    bool inTheAir() const;
};

inline constexpr const char* kWindSound = "windA.wav";

}  // namespace trail
