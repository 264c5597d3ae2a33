#pragma once
// The walk room: plays one row (rooms/room_row.hpp). A scene with behaviour of its own (a
// puzzle, the shed, the gate) derives from it to get the picture, the regions and the pickups,
// and adds only what is its own.

#include <vector>

#include "rooms/room_row.hpp"
#include "shell/game_scene.hpp"

namespace rooms {

class Room : public shell::GameScene {
  public:
    Room(shell::Services& services, const RoomRow& row) : GameScene(services), row_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  protected:
    // A touch that began on the picture: the text rule, the row's touch actions, then the
    // regions. A derived room overrides it to add a rule of its own around walk().
    virtual bool touched(const engine::TouchEvent& event);
    // Tests the regions in their order; the first that contains the point and whose conditions
    // hold acts. Returns whether it reported the touch handled; false when none acted.
    bool walk(double x, double y);
    bool holds(const When& when) const;
    // Asked without acting (the cursor, the reveal): whether a touch beginning here would act.
    // A derived room with a rule of its own in `touched` answers for it here too.
    virtual bool actsAt(double x, double y) const;
    // Where a touch would act now, on the stage: the regions whose conditions hold.
    virtual std::vector<engine::Rect> activeAreas() const;
    // A region as the stage holds it, its open sides closed at the stage's edges.
    static engine::Rect areaOf(const Region& region);
    // Binds `node` to the picture's handler: a second picture of the room (an open gate over a
    // shut one) that takes its touches while it is visible.
    void bindLikeThePicture(engine::Node& node);

    const RoomRow& row() const { return row_; }
    engine::Image& picture() { return *picture_; }
    engine::Image& pickup(std::size_t index) { return *pickups_.at(index); }
    const engine::Image& pickup(std::size_t index) const { return *pickups_.at(index); }

  private:
    // The region a touch beginning here acts in: the first in test order that holds it and
    // whose conditions hold; null when none.
    const Hotspot* hotspotAt(double x, double y) const;
    void place(const Pickup& pickup);
    bool pickUp(const Pickup& pickup, engine::Image& image);

    const RoomRow& row_;
    engine::Image* picture_ = nullptr;
    std::vector<engine::Image*> pickups_;
};

}  // namespace rooms
