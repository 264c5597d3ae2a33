#pragma once
// The walk room: plays one row (rooms/room_row.hpp). A scene with behaviour of its own (a
// puzzle, the shed, the gate) derives from it to get the picture, the regions and the pickups,
// and adds only what is its own.

#include <functional>
#include <vector>

#include "rooms/room_row.hpp"
#include "shell/scene/game_scene.hpp"

namespace rooms {

// A rule of a room's own code, written once: the touch, the cursor and the reveal all ask it, as
// they ask the row's regions. While `holds` (null: always), a touch beginning in `region` runs
// `act`, which says whether the touch stops there. A spot without an act is still: nothing acts
// there, and the touch passes on. A holding spot over the whole stage hides all after it.
struct Spot {
    Region region = kWholeStage;
    std::function<bool()> holds = {};
    std::function<bool()> act = {};
    std::string name = {};  // the place's short name, as a hotspot's
};

// Whether a spot is asked before the row (before its text rule, its touch actions and its
// regions) or after its regions have not taken the touch.
enum class Asked { BeforeTheRow, AfterTheRow };

class Room : public shell::GameScene {
  public:
    Room(shell::Services& services, const RoomRow& row) : GameScene(services), row_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  protected:
    // A touch that began on the picture: the spots asked first, the text rule, the row's touch
    // actions, the regions, then the spots asked after.
    bool touched(const engine::TouchEvent& event);
    // Tests the regions in their order; the first that contains the point and whose conditions
    // hold acts. Returns whether it reported the touch handled; false when none acted.
    bool walk(double x, double y);
    bool holds(const When& when) const;
    // A rule of the derived room's own, for the touch, the cursor and the reveal alike.
    void addSpot(Spot spot, Asked asked);
    // Asked without acting (the cursor, the reveal): whether a touch beginning here would act.
    bool actsAt(double x, double y) const;
    // Where a touch would act now, on the stage: the spots and regions that hold.
    std::vector<engine::Area> activeAreas() const;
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
    static const Spot* spotAt(const std::vector<Spot>& spots, double x, double y);
    // Adds the areas of the spots that act now; false when one of them hides all after it.
    static bool addAreas(const std::vector<Spot>& spots, std::vector<engine::Area>& areas);
    void place(const Pickup& pickup);
    bool pickUp(const Pickup& pickup, engine::Image& image);

    const RoomRow& row_;
    engine::Image* picture_ = nullptr;
    std::vector<engine::Image*> pickups_;
    std::vector<Spot> first_, last_;
};

}  // namespace rooms
