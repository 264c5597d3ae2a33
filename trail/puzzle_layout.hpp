#pragma once
// Where the map jigsaw's pieces lie and belong, and how the wheel puzzle's dial is laid out. The
// asset generator cuts the pieces and draws the dial from these same numbers, so that a piece
// laid on its target continues the map around it and the spin button is drawn where it is tested.
//
// No engine here, as in rooms/region.hpp.

#include <array>
#include <string>

#include "rooms/region.hpp"

namespace trail {

// ---- the map jigsaw ----

inline constexpr int kPieces = 9;

struct PieceSpot {
    double startX;  // the tray: centre (startX, kTrayY)
    double targetX, targetY;
};

// Piece n is kPieceSpots[n - 1].
inline constexpr std::array<PieceSpot, kPieces> kPieceSpots = {{
    {600, 129, 137},
    {400, 160, 423},
    {500, 457, 466},
    {700, 385, 267},
    {300, 350, 119},
    {400, 624, 203},
    {500, 720, 446},
    {700, 869, 427},
    {400, 861, 154},
}};

inline constexpr double kTrayY = 532;
// A piece let go below this line is back in the tray.
inline constexpr double kTrayStripTop = 500;
// A piece let go closer than this to its target, in x and in y, snaps into place.
inline constexpr double kSnapReach = 50;
inline constexpr double kTrayScale = 0.5;
// Every piece is cut as a box of this size around its target, then torn to its own outline.
inline constexpr double kPieceWidth = 236;
inline constexpr double kPieceHeight = 214;

inline constexpr const char* kMapBackground = "MapPuzzleA/MapBG.jpg";
inline constexpr const char* kFinishedMap = "MapPuzzleA/MapComplete.jpg";

// "MapPuzzleA/Piece3.png" as it lies on the map; held, "MapPuzzleA/Piece3s.png".
inline std::string pieceImage(int piece) {
    return "MapPuzzleA/Piece" + std::to_string(piece) + ".png";
}
inline std::string heldPieceImage(int piece) {
    return "MapPuzzleA/Piece" + std::to_string(piece) + "s.png";
}

// The exit button of both puzzles: its top-left corner.
inline constexpr double kExitLeft = 940;
inline constexpr double kExitTop = 520;
inline constexpr const char* kExitButton = "Images/exit.png";

// ---- the wheel puzzle ----

inline constexpr const char* kDial = "TrailImages/RouletteBG.jpg";
inline constexpr const char* kOpenedDial = "TrailImages/RouletteBGOpen.jpg";
inline constexpr const char* kOuterWheel = "TrailImages/OutsideWheel.png";
inline constexpr const char* kInnerWheel = "TrailImages/InsideWheel.png";

// Both wheels are square pictures of this side placed with their top-left corner at
// (kWheelLeft, 0), so they turn about one centre.
inline constexpr double kWheelLeft = 211;
inline constexpr double kWheelSide = 600;
inline constexpr double kWheelCentreX = kWheelLeft + kWheelSide / 2;
inline constexpr double kWheelCentreY = kWheelSide / 2;
// The rings, as radii from that centre: the outer wheel outside, the inner wheel within it,
// and the hole in the middle where the dial's spin button shows through.
inline constexpr double kOuterRingOut = 296;
inline constexpr double kOuterRingIn = 214;
inline constexpr double kInnerRingOut = 208;
inline constexpr double kInnerRingIn = 128;
// The numbers on each ring, evenly spaced; number k (from 1) stands at (k - 1) steps clockwise
// from the top on both wheels, so they line up when the wheels' rotations agree.
inline constexpr int kWheelNumbers = 12;

inline constexpr double kInnerStartRotation = 45;

// 470 < x < 556 and 335 < y < 402.
inline constexpr rooms::Region kSpinButton{.left = 470, .top = 335, .right = 556, .bottom = 402};

}  // namespace trail
