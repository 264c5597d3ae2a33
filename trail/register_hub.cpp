#include <memory>

#include "rooms/registration.hpp"
#include "trail/frames.hpp"
#include "trail/hand_butterfly.hpp"
#include "trail/regions.hpp"
#include "trail/registration.hpp"
#include "trail/trail_head.hpp"

namespace trail {

void registerHub(shell::SceneRegistry& registry, shell::Services& services) {
    for (const HeadRow& head : headRows()) {
        const rooms::Extra extra{.targets = headTargets(head),
                                 .assets = headAssets(head),
                                 .uses = headUses(head),
                                 .places = headPlaces(head)};
        registry.add(rooms::declarationOf(head.room, "trail head", extra),
                     [&services, &head] { return std::make_unique<TrailHead>(services, head); });
    }
    std::vector<std::string> closeUp = {kHandPicture};
    for (const std::string& frame : butterflyFrames(kHandButterfly, kHandButterflyImages))
        closeUp.push_back(frame);
    closeUp.push_back(kFirstPiece);
    // Left only through the briefcase, whose map piece opens the jigsaw.
    registry.add({.name = kHandButterflyScene,
                  .kind = "close-up",
                  .targets = {"MapForPit"},
                  .assets = closeUp,
                  .uses = {.writes = {"MapAPiece4"}, .gives = {"PuzzleA"}},
                  .places = {kButterflyPlace, kHandPiecePlace}},
                 [&services] { return std::make_unique<HandButterfly>(services); });
}

}  // namespace trail
