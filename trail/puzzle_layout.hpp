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

// Every piece is cut as a box of this size around its target, then torn to its own outline.
inline constexpr double kPieceWidth = 196;
inline constexpr double kPieceHeight = 144;

// The board's nine places: three rows of three boxes, clear of each other and of the tray
// below them.
inline constexpr double kBoardColumns[3] = {207, 512, 817};
inline constexpr double kBoardRows[3] = {84, 240, 396};

// The tray: nine places in a row along the bottom, each piece at half size in its own, all
// left of the exit button.
inline constexpr double kTrayY = 532;
inline constexpr double kTrayScale = 0.5;
inline constexpr double kTrayFirstX = 54;
inline constexpr double kTrayStep = 102;
constexpr double trayX(int place) {
    return kTrayFirstX + kTrayStep * place;
}

// Piece n is kPieceSpots[n - 1]; the tray's order does not give the board's away.
inline constexpr std::array<PieceSpot, kPieces> kPieceSpots = {{
    {trayX(5), kBoardColumns[0], kBoardRows[0]},
    {trayX(1), kBoardColumns[0], kBoardRows[2]},
    {trayX(7), kBoardColumns[1], kBoardRows[2]},
    {trayX(3), kBoardColumns[0], kBoardRows[1]},
    {trayX(0), kBoardColumns[1], kBoardRows[0]},
    {trayX(8), kBoardColumns[1], kBoardRows[1]},
    {trayX(4), kBoardColumns[2], kBoardRows[1]},
    {trayX(2), kBoardColumns[2], kBoardRows[2]},
    {trayX(6), kBoardColumns[2], kBoardRows[0]},
}};

// A piece let go below this line is back in the tray.
inline constexpr double kTrayStripTop = 500;
// A piece let go closer than this to its target, in x and in y, snaps into place.
inline constexpr double kSnapReach = 50;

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
inline constexpr const char* kSpinSound = "SpinWheel.wav";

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

// What the puzzle says is shown at the overlay's FadeOn place, across the rings, which turn under
// it whatever the art does: it lies on a dark ground that the overlay fits to the words. The
// texts are two lines of 66 characters at most; the dial keeps its carved steps clear of that.
inline constexpr const char* kRemarkGround = "TrailImages/RemarkGround.png";
inline constexpr int kRemarkLines = 2;
inline constexpr int kRemarkCharacters = 66;

// 470 < x < 556 and 335 < y < 402.
inline constexpr rooms::Region kSpinButton{.left = 470, .top = 335, .right = 556, .bottom = 402};

}  // namespace trail
