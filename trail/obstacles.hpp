#pragma once
// The trail's obstacles, each a room with a rule of its own around its regions (see
// obstacles.cpp for their rows), and the walk into the dunes, which takes no touch at all.

#include <array>

#include "engine/display.hpp"
#include "rooms/room.hpp"

namespace trail {

// What the keyboard focus and the voice call the obstacles' own places.
inline constexpr const char* kPoolPiecePlace = "the map piece on the pool";
inline constexpr const char* kReachPlace = "the map piece in the water";
inline constexpr const char* kShedDoorPlace = "the shed door";

// The dunes: piece 9 drifts on the pool until it is fished out; the dunes ahead are crossed
// only with the finished map.
class Dunes : public rooms::Room {
  public:
    using Room::Room;
    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  private:
    void drift();
    engine::Image* piece_ = nullptr;
};

// The pool: the shovel fishes piece 9 out; while it does, every touch is ignored.
class Pool : public rooms::Room {
  public:
    using Room::Room;
    void create(const engine::Params& params) override;

  private:
    void retrieve();
    void handOver();
    bool reaches() const;
    engine::Image* shovel_ = nullptr;
    engine::Image* fishedOut_ = nullptr;
    bool retrieving_ = false;
};

// William walks off into the dunes, and the marked place follows.
class Crossing : public shell::GameScene {
  public:
    explicit Crossing(shell::Services& services) : GameScene(services) {}
    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  private:
    engine::Sprite* walker_ = nullptr;
};

// The shed: five blows break its door, and the shovel lies behind it.
class Shed : public rooms::Room {
  public:
    using Room::Room;
    void create(const engine::Params& params) override;

  private:
    bool closed() const;
    void blow();
    void jolt(double scale);
    void breakOpen();
    void findShovel();

    std::array<engine::Image*, 3> breaking_{};
    engine::Image* broken_ = nullptr;
    engine::Image* shovel_ = nullptr;
    std::array<engine::SoundId, 2> hits_{};
    engine::SoundId brokeOpen_ = 0;
    engine::TimelineHandle jolt_;
    int blows_ = 0;
};

// The gate: locked until the wheel puzzle is solved, then shown opening once, then open.
class Gate : public rooms::Room {
  public:
    using Room::Room;
    void create(const engine::Params& params) override;
};

}  // namespace trail
