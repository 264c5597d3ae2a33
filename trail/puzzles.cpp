// The chapter's two puzzles, registered with what they go to and what they show.

#include <memory>

#include "trail/map_jigsaw.hpp"
#include "trail/puzzle_layout.hpp"
#include "trail/registration.hpp"
#include "trail/wheel_puzzle.hpp"

namespace trail {

namespace {

std::vector<std::string> jigsawAssets() {
    std::vector<std::string> assets = {kMapBackground, kFinishedMap, kExitButton};
    for (int n = 1; n <= kPieces; ++n) {
        assets.push_back(pieceImage(n));
        assets.push_back(heldPieceImage(n));
    }
    return assets;
}

std::vector<std::string> jigsawPlaces() {
    std::vector<std::string> places;
    for (int n = 1; n <= kPieces; ++n) places.push_back(piecePlace(n));
    places.push_back(kJigsawExitPlace);
    return places;
}

}  // namespace

void registerPuzzles(shell::SceneRegistry& registry, shell::Services& services) {
    // The jigsaw goes back to whichever scene opened it; these are the two it names itself: the
    // trail's second chain after the hand butterfly, and the hub when it was continued into.
    // The briefcase opens it over any scene but itself, and hides itself for as long as the
    // pieces are on the board.
    services.inventory.setMapPieceScene({kMapJigsaw, [&services] { openJigsaw(services); }});
    registry.addBriefcaseTarget(kMapJigsaw);
    registry.add({.name = kMapJigsaw,
                  .kind = "map jigsaw",
                  .targets = {"pathConversation22", "PathA"},
                  .assets = jigsawAssets(),
                  .briefcaseHidden = true,
                  .uses = jigsawUses(),
                  .places = jigsawPlaces()},
                 [&services] { return std::make_unique<MapJigsaw>(services); });
    registry.add({.name = kWheelPuzzle,
                  .kind = "wheel puzzle",
                  .targets = {"PathF"},
                  .assets = {kDial, kOpenedDial, kOuterWheel, kInnerWheel, kRemarkGround,
                             kExitButton, kSpinSound},
                  .uses = {.writes = {"wheelPathF", "openGateF"}},
                  .places = {kSpinButtonPlace, kDialPlace, kOuterRingPlace, kWheelExitPlace}},
                 [&services] { return std::make_unique<WheelPuzzle>(services); });
}

}  // namespace trail
