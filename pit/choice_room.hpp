#pragma once
// The places of choice after the doors: two ways up or on (ladders, planks, pools), a plaque by
// each. Reading a plaque brings its arrow up and sends the other one away; a visible arrow takes
// any touch on it and leads its way at once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pit/regions.hpp"
#include "rooms/room.hpp"

namespace pit {

struct Plaque {
    std::string name;  // "the red ladder's plaque"
    Region region;
    double ms;         // how long its arrow takes to come up, and the other to go
    shell::Act words;  // the plaque's words, with the call that shows them
};

struct Arrow {
    std::string name;  // "the way up the red ladder"
    Corner topLeft;
    double shownAngle;
    double hiddenAngle;
    std::string leadsTo;
};

struct Way {
    Plaque plaque;
    Arrow arrow;
};

struct ChoiceRow {
    rooms::RoomRow room;      // the picture and the regions that only talk
    std::array<Way, 2> ways;  // the left, then the right
    // The picture slides down out of the dark into its place.
    bool outOfTheDark = false;
};

inline constexpr const char* kArrowImage = "Images/GoUp.png";

class ChoiceRoom : public rooms::Room {
  public:
    ChoiceRoom(shell::Services& services, const ChoiceRow& row)
        : Room(services, row.room), choice_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;

  private:
    void readPlaque(std::size_t way);
    // Turns, scales and fades arrow `way` to its shown or its hidden pose over `ms`.
    void pose(std::size_t way, bool shown, double ms);
    bool arrowTouched(std::size_t way);

    const ChoiceRow& choice_;
    engine::Image* frame_ = nullptr;
    std::array<engine::Image*, 2> arrows_{};
    std::array<engine::TweenHandle, 2> poses_;
};

const std::vector<ChoiceRow>& choiceRooms();

}  // namespace pit
