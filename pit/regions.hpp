#pragma once
// Where the pit's rooms are touched, shared by the rooms and by the pictures that draw them:
// each door, plaque, keyhole, ladder, plank and pool is painted inside the numbers tested here.

#include "rooms/region.hpp"

namespace pit {

using rooms::Region;

// A top-left corner on the stage.
struct Corner {
    double x, y;
};

// The pit floor: the way on to the doors.
inline constexpr Region kWayToTheDoors{.left = 346, .right = 724, .bottom = 456};

// The two doors and the key hanging between them.
inline constexpr Region kKey{.left = 478, .top = 284, .right = 564, .bottom = 350};
struct DoorRegions {
    Region door, plaque, keyhole;
};
inline constexpr DoorRegions kDoorA{
    .door = {.left = 139, .top = 151, .right = 390, .bottom = 480},
    .plaque = {.left = 222, .top = 266, .right = 293, .bottom = 311},
    .keyhole = {.left = 298, .top = 304, .right = 348, .bottom = 350},
};
inline constexpr DoorRegions kDoorB{
    .door = {.left = 645, .top = 152, .right = 898, .bottom = 477},
    .plaque = {.left = 742, .top = 273, .right = 808, .bottom = 313},
    .keyhole = {.left = 808, .top = 308, .right = 849, .bottom = 349},
};

// The arrows of the places of choice: one picture, square, shown over the way it leads.
inline constexpr int kArrowSize = 148;

// The ladders.
inline constexpr Region kRedLadder{.left = 322, .right = 412};
inline constexpr Region kBlueLadder{.left = 600, .right = 696};
inline constexpr Region kRedLadderPlaque{.left = 194, .top = 358, .right = 282, .bottom = 499};
inline constexpr Region kBlueLadderPlaque{.left = 738, .top = 377, .right = 828, .bottom = 499};
inline constexpr Corner kRedLadderArrow{293, 243};
inline constexpr Corner kBlueLadderArrow{579, 243};

// The planks. Their picture is shorter than the stage: it slides down out of the dark and comes
// to rest with its top edge on the stage's.
inline constexpr int kPlanksHeight = 512;
inline constexpr Region kLeftPlankPlaque{.left = 286, .top = 125, .right = 358, .bottom = 212};
inline constexpr Region kRightPlankPlaque{.left = 720, .top = 139, .right = 790, .bottom = 226};
inline constexpr Corner kLeftPlankArrow{293, 243};
inline constexpr Corner kRightPlankArrow{720, 243};

// The glowing pools; their arrows point down into the water.
inline constexpr Region kLeftPool{.left = 66, .top = 274, .right = 354, .bottom = 351};
inline constexpr Region kRightPool{.left = 560, .top = 357, .right = 980, .bottom = 447};
inline constexpr Region kLeftPoolPlaque{.left = 304, .top = 109, .right = 389, .bottom = 152};
inline constexpr Region kRightPoolPlaque{.left = 801, .top = 101, .right = 918, .bottom = 162};
inline constexpr Corner kLeftPoolArrow{153, 213};
inline constexpr Corner kRightPoolArrow{730, 300};

}  // namespace pit
