#pragma once
// The trail head: the path with Nessa on it and butterflies wandering about, shared by the first
// arrival (PathANessa), the money butterfly (PathAMoney) and the hub (PathA). Each is a row: the
// room beneath (the picture and its path), the butterflies, and what Nessa does when touched.

#include <string>
#include <vector>

#include "rooms/room.hpp"

namespace trail {

struct Butterfly {
    std::string kind;  // kMonarch, or kMoneyButterfly: the one that leads to the close-up
    double x, y;       // where it starts, its centre
};

enum class NessaTouch {
    Nothing,     // she is only shown
    OpensChain,  // trail chain A
    GivesHints,  // the hint rule
};

struct HeadRow {
    rooms::RoomRow room;
    std::vector<Butterfly> butterflies;  // drawn above Nessa in this order
    NessaTouch nessa;
};

class TrailHead : public rooms::Room {
  public:
    TrailHead(shell::Services& services, const HeadRow& head)
        : Room(services, head.room), head_(head) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  private:
    bool nessaTouched();
    // The map's marks in the saved game: pieces found plus pieces laid, 0 to 18.
    int getMapCount() const;
    bool moneyTouched();
    // One flight: a random time, a random point low over the path, facing the way it flies;
    // when it lands the next flight begins, for as long as the scene is shown.
    void wander(engine::FrameAnimation& butterfly);

    const HeadRow& head_;
    std::vector<engine::FrameAnimation*> butterflies_;
};

// The three scenes, for registering.
const std::vector<HeadRow>& headRows();
// What a row leads to beyond its picture's regions, and what it shows beyond its picture.
std::vector<std::string> headTargets(const HeadRow& head);
std::vector<std::string> headAssets(const HeadRow& head);
shell::Uses headUses(const HeadRow& head);  // the hints' reads at the hub
// The names of the places it adds to its picture's: Nessa, when she takes a touch, and the
// money butterfly.
std::vector<std::string> headPlaces(const HeadRow& head);

}  // namespace trail
