#pragma once
// Where the trail's rooms are touched and where their pieces lie: the numbers the rooms test and
// the asset generator draws by, so that every path, side path and person in a picture lies inside
// the region that leads there. No engine here, for the generator's sake.

#include "rooms/region.hpp"

namespace trail {

using rooms::Region;

// --- The trail head and hub ---------------------------------------------------------------

// Nessa stands on the right of the path; her picture's top-left corner and the size it is made.
inline constexpr double kNessaLeft = 700, kNessaTop = 75;
inline constexpr double kNessaWidth = 220, kNessaHeight = 470;

// The path on from the hub.
inline constexpr Region kHubPath{.left = 206, .right = 567, .bottom = 330};

// The butterflies' frames, a wing beat of seven, all of one size.
inline constexpr int kButterflyFrames = 7;
inline constexpr double kButterflyWidth = 64, kButterflyHeight = 52;
// The butterfly in William's hand: four images played back and forth.
inline constexpr int kHandButterflyImages = 4;
inline constexpr double kHandButterflyWidth = 253, kHandButterflyHeight = 111;
inline constexpr double kHandButterflyX = 500, kHandButterflyY = 332;

// --- The ring and its side paths (strict bounds, tested in the order the rooms list them) ----

inline constexpr Region kPathBAhead{.left = 278, .right = 663, .bottom = 331};  // to PathC
inline constexpr Region kPathBDunes{.left = 650, .bottom = 400};                // to PathBA
inline constexpr Region kPathBBack{.left = 167, .top = 355, .right = 604};      // to PathA

inline constexpr Region kPathCSide{.left = 62, .right = 421, .bottom = 319};    // to PathCA
inline constexpr Region kPathCAhead{.left = 421, .right = 763, .bottom = 319};  // to PathD
inline constexpr Region kPathCBack{.left = 167, .top = 411, .right = 604};      // to PathB

inline constexpr Region kPathCAAhead{.bottom = 366};  // to PathCB
inline constexpr Region kPathCABack{.top = 494};      // to PathC

inline constexpr Region kPathCBCamp{.left = 327, .top = 294, .right = 430, .bottom = 418};
inline constexpr Region kPathCBBack{.left = 167, .top = 448, .right = 604};  // to PathCA

inline constexpr Region kPathCCIan{.left = 235, .top = 76, .right = 583, .bottom = 455};
inline constexpr Region kPathCCBack{.top = 479};  // to PathCB

inline constexpr Region kPathDAhead{.left = 235, .right = 650, .bottom = 343};  // to PathE
inline constexpr Region kPathDBack{.top = 470};                                 // to PathC

inline constexpr Region kPathEAhead{.left = 79, .right = 553, .bottom = 430};  // to PathF
inline constexpr Region kPathESide{.left = 554, .bottom = 430};                // to PathEA
inline constexpr Region kPathEBack{.top = 470};                                // to PathD

inline constexpr Region kPathEAShed{.left = 206, .bottom = 247};             // to PathEB
inline constexpr Region kPathEABack{.left = 167, .top = 355, .right = 604};  // to PathE

inline constexpr Region kPathGAhead{.left = 79, .right = 553, .bottom = 400};  // to PathH
inline constexpr Region kPathGBack{.top = 470};                                // to PathF

inline constexpr Region kPathHAhead{.left = 235, .right = 650, .bottom = 343};  // to PathA
inline constexpr Region kPathHBack{.top = 470};                                 // to PathG

// --- The map pieces where they lie ----------------------------------------------------------

// A piece's picture as a room places it: by its top-left corner or by its centre, scaled about
// its centre; `width` and `height` are the size the generator makes it.
struct PieceLie {
    bool byCorner;
    double x, y;
    double scale;
    double width, height;

    constexpr double centreX() const { return byCorner ? x + width / 2 : x; }
    constexpr double centreY() const { return byCorner ? y + height / 2 : y; }
    // Where it shows on the stage.
    constexpr Region shown() const {
        return {.left = centreX() - width * scale / 2,
                .top = centreY() - height * scale / 2,
                .right = centreX() + width * scale / 2,
                .bottom = centreY() + height * scale / 2};
    }
};

// A map piece cut from the map, as the jigsaw and the hand show it.
inline constexpr double kMapPieceWidth = 380, kMapPieceHeight = 224;
// The first piece, in William's hand, where the butterfly was.
inline constexpr PieceLie kPiece4{true, 310, 220, 0.6, kMapPieceWidth, kMapPieceHeight};
// Where the first piece flies to when it is taken: the briefcase.
inline constexpr double kPiece4TakenX = 80, kPiece4TakenY = 500;

// The flower whose blossom is a folded map piece, in PathD and (smaller) in PathEA.
inline constexpr double kMoneyFlowerWidth = 110, kMoneyFlowerHeight = 150;

inline constexpr PieceLie kPiece1{false, 785, 460, 1, 160, 100};  // PathCC, on Ian's table
inline constexpr PieceLie kPiece2{false, 285, 320, 0.5, kMoneyFlowerWidth, kMoneyFlowerHeight};
inline constexpr PieceLie kPiece3{true, 710, 360, 0.1, 440, 300};  // PathCA, in the grass
inline constexpr PieceLie kPiece6{false, 885, 290, 1, kMoneyFlowerWidth, kMoneyFlowerHeight};
inline constexpr PieceLie kPiece7{true, 490, 350, 0.8, 150, 90};  // PathC, on the ground
inline constexpr PieceLie kPiece8{true, 480, 440, 1, 150, 90};    // PathE, on the ground

// The piece the wind blows through PathG: it comes in just off the left edge at a random height
// and is carried beyond the right edge.
inline constexpr double kWindPieceWidth = 600, kWindPieceHeight = 400;
inline constexpr double kWindPieceScale = 0.1;
inline constexpr double kWindPieceStartX = -20;
inline constexpr int kWindPieceYFrom = 200, kWindPieceYTo = 400;

}  // namespace trail
