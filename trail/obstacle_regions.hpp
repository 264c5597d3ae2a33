#pragma once
// The trail's obstacles as the player finds them: the dunes and the pool with piece 9 on it, the
// walk into the dunes, the shed and the gate. The regions are tested by the rooms and drawn by
// the asset generator from these same numbers, so that the door, the pedestal, the gate and the
// ways on and back are inside what the rooms test.
//
// No engine here, as in rooms/region.hpp.

#include <array>
#include <string>

#include "rooms/region.hpp"

namespace trail {

// ---- the dunes, PathBA ----

inline constexpr const char* kDunesPicture = "TrailImages/PathBA.jpg";
inline constexpr const char* kPoolPiece = "TrailImages/Piece9Pool.png";
// y < 243: the dunes ahead, across the whole width.
inline constexpr rooms::Region kDunesAhead{.bottom = 243};
// 167 < x < 604 and y > 355: the path back, here and at the shed.
inline constexpr rooms::Region kPathBack{.left = 167, .top = 355, .right = 604};
// Piece 9 floats on the pool, its centre drifting about this box.
inline constexpr double kPoolPieceX = 635, kPoolPieceY = 339;
inline constexpr int kDriftLeft = 600, kDriftRight = 700, kDriftTop = 330, kDriftBottom = 340;
inline constexpr int kDriftShortestMs = 8000, kDriftLongestMs = 12000;

// ---- the pool, PathBAPool ----

inline constexpr const char* kPoolPicture = "TrailImages/PathBAPool.jpg";
inline constexpr const char* kPoolShovelPicture = "TrailImages/PathBAPoolShovel.jpg";
inline constexpr const char* kPoolMapPicture = "TrailImages/PathBAPoolMap.jpg";
// y > 343: back from the water's edge.
inline constexpr rooms::Region kPoolBack{.top = 343};

// ---- the walk into the dunes, PathBB ----

inline constexpr const char* kCrossingPicture = "TrailImages/PathBB.jpg";
inline constexpr int kWalkingFrames = 28;
inline constexpr double kWalkerWidth = 46, kWalkerHeight = 50;
inline constexpr double kWalkerX = 540, kWalkerStartY = 482, kWalkerEndY = 200;
inline constexpr double kWalkerSpeed = 0.1;  // a new frame every 3 display frames

// "TrailImages/WilliamWalking_00007.png"
inline std::string walkingFrame(int frame) {
    std::string digits = std::to_string(frame);
    return "TrailImages/WilliamWalking_" + std::string(5 - digits.size(), '0') + digits + ".png";
}

// ---- the shed, PathEB ----

inline constexpr const char* kShedPicture = "TrailImages/PathEB.jpg";
inline constexpr const char* kShedBreakPictures[] = {"TrailImages/PathEBDoorHitA.jpg",
                                                     "TrailImages/PathEBDoorHitB.jpg",
                                                     "TrailImages/PathEBDoorHitC.jpg"};
inline constexpr const char* kShedBrokenPicture = "TrailImages/PathEBDoorHitD.jpg";
inline constexpr const char* kBigShovel = "TrailImages/ShovelBig.png";
// The two blows' sounds, heavy and heavier, taken in turn; then the blow that breaks it open.
inline constexpr std::array<const char*, 2> kHitSounds = {"DoorHitA.wav", "DoorHitB.wav"};
inline constexpr const char* kBrokeOpenSound = "DoorHitBrokeOpen.wav";
// 431 < x < 620 and 179 < y < 406.
inline constexpr rooms::Region kShedDoor{.left = 431, .top = 179, .right = 620, .bottom = 406};
// The shovel behind the door: its top-left corner, and the scale it lies at.
inline constexpr double kShovelLeft = 510, kShovelTop = 220, kShovelScale = 0.6;

// ---- the gate, PathF ----

inline constexpr const char* kGatePicture = "TrailImages/PathF.jpg";
inline constexpr const char* kOpenGatePicture = "TrailImages/PathFOpen.jpg";
// 460 < x < 571 and 377 < y < 473: the pedestal with the wheel puzzle.
inline constexpr rooms::Region kPedestal{.left = 460, .top = 377, .right = 571, .bottom = 473};
// y < 473: the locked gate.
inline constexpr rooms::Region kLockedGate{.bottom = 473};
// 355 < x < 710 and 117 < y < 471: through the open gate.
inline constexpr rooms::Region kOpenGateWay{.left = 355, .top = 117, .right = 710, .bottom = 471};
// y > 493: the way back.
inline constexpr rooms::Region kGateWayBack{.top = 493};

}  // namespace trail
