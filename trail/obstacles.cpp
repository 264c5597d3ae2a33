// The rows of the trail's obstacles, and their registration with what only their own code knows.

#include "trail/obstacles.hpp"

#include <memory>
#include <vector>

#include "rooms/registration.hpp"
#include "trail/obstacle_regions.hpp"
#include "trail/registration.hpp"
#include "trail/wheel_puzzle.hpp"

namespace trail {

namespace {

using rooms::ClearsText;
using rooms::kWalk;
using shell::Op;

// The dunes' three refusals are built here: the acts are listed with the sound ahead of the words,
// and neither changes scene.
shell::Acts beepAndSay(const char* text) {
    return {{Op::PlaySound, "beep4SFX"}, {Op::DisplayTextFadeOn, text}};
}

// The order of the entries decides. Four of them share one region, and the refusal without a
// condition comes last of these, because ahead of the others it would answer for them. A touch at
// (300, 100) with the shovel selected fails the map and screwDriver conditions and gets the
// digging remark; with nothing selected it falls through to the last refusal.
const rooms::RoomRow& dunes() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // good.
    static const rooms::RoomRow row = {
        .scene = "PathBA",
        .picture = kDunesPicture,
        .hotspots =
            {
                // Only the finished map leads into the dunes, and the crossing has no way back.
                {"the dunes ahead",
                 kDunesAhead,
                 "PathBB",
                 {{Op::ShutInventory}, {Op::HideInventory}, {Op::Music, "StopMyMusic"}},
                 {.selected = "MapComplete"}},
                {"the dunes ahead",
                 kDunesAhead,
                 "",
                 beepAndSay("Huh?  How is that going to help keep me from getting lost."),
                 {.selected = "screwDriver"}},
                {"the dunes ahead",
                 kDunesAhead,
                 "",
                 beepAndSay("Just start digging?  That is crazy."),
                 {.selected = "shovel"}},
                {"the dunes ahead", kDunesAhead, "",
                 beepAndSay("No way.  I would get lost without a map.")},
                {"the way back", kPathBack, "PathB"},
            },
        .clearsText = ClearsText::OnLeaving,
    };
    return row;
}

// The way back has to stand before the water, which covers the whole stage: with the screwDriver
// selected, y = 400 leads back and y = 200 gets the remark. The shovel has no entry here, since
// Pool::create adds its spot to be asked before this row.
const rooms::RoomRow& pool() {
    static const rooms::RoomRow row = {
        .scene = "PathBAPool",
        .picture = kPoolPicture,
        .hotspots =
            {
                {"the way back", kPoolBack, "PathBA"},
                {"the water",
                 rooms::kWholeStage,
                 "",
                 {{Op::DisplayTextFadeTextMiddle, "Hmmm...this is not long enough to reach it."}},
                 {.selected = "screwDriver"},
                 false},
            },
        .clearsText = ClearsText::OnLeaving,
        .onCreate = {{Op::DisplayTextFadeOn,
                      "Looks like a piece of the map.  However, I am not touching that water."}},
    };
    return row;
}

// The door and the way back overlap where 431 < x < 604 and 355 < y < 406, so the door is listed
// first. Once the shovel is recorded, a touch at (500, 380) gets the remark instead of leaving.
const rooms::RoomRow& shed() {
    static const rooms::RoomRow row = {
        .scene = "PathEB",
        .picture = kShedPicture,
        .hotspots =
            {
                // Before the shovel is found, a touch in the door is a blow (the shed's own rule).
                {kShedDoorPlace,
                 kShedDoor,
                 "",
                 {{Op::DisplayTextFadeTextMiddle,
                   "I already found all there is to find in that shed."}},
                 {.recorded = {"shovel"}}},
                {"the way back", kPathBack, "PathEA"},
            },
        .clearsText = ClearsText::OnLeaving,
    };
    return row;
}

// The pedestal lies wholly inside the locked gate's region, so it must come first or the refusal
// would cover it. A touch at (500, 400) opens the wheel puzzle while the gate is shut and leads to
// PathG once it is open.
const rooms::RoomRow& gate() {
    // Open once the wheel puzzle is solved: the pedestal is then out of reach behind the gate.
    const rooms::When shut{.notRecorded = {"openGateF"}};
    // It tests the same record as the condition above, so exactly one of the two holds at a time.
    const rooms::When open{.recorded = {"openGateF"}};
    // The row is built only once, so it carries the conditions and not their answers; the gate can
    // open later without a new row.
    static const rooms::RoomRow row = {
        .scene = "PathF",
        .picture = kGatePicture,
        .hotspots =
            {
                {"the pedestal", kPedestal, kWheelPuzzle, kWalk, shut},
                {"the locked gate",
                 kLockedGate,
                 "",
                 {{Op::DisplayTextFadeOn,
                   "Gate is locked tight...there is a pedestal that might do something."}},
                 shut},
                {"the open gate", kOpenGateWay, "PathG", kWalk, open},
                {"the way back", kGateWayBack, "PathE"},
            },
        .clearsText = ClearsText::First,
    };
    return row;
}

std::vector<std::string> crossingAssets() {
    std::vector<std::string> assets = {kCrossingPicture};
    // Frames count from 0, so 28 of them end at WilliamWalking_00027.png.
    for (int frame = 0; frame < kWalkingFrames; ++frame) assets.push_back(walkingFrame(frame));
    return assets;
}

}  // namespace

void registerObstacles(shell::SceneRegistry& registry, shell::Services& services) {
    // The row itself leads only to PathBB and PathB, so the pool must be named as a target here.
    // The record read is the one Pool::handOver makes.
    rooms::registerRoom<Dunes>(registry, services, dunes(), "room",
                               {.targets = {"PathBAPool"},
                                .assets = {kPoolPiece},
                                .uses = {.reads = {"MapAPiece9"}},
                                .places = {kPoolPiecePlace}});
    // These match what Pool::handOver gives and records; its return to PathBA is already in the
    // row as the way back.
    rooms::registerRoom<Pool>(registry, services, pool(), "room",
                              {.assets = {kPoolShovelPicture, kPoolMapPicture},
                               .uses = {.writes = {"MapAPiece9"}, .gives = {"PuzzleAs"}},
                               .places = {kReachPlace}});
    // The dunes hide the briefcase as the crossing starts.
    registry.add({"PathBB", "crossing", {"PathBC"}, crossingAssets(), true},
                 [&services] { return std::make_unique<Crossing>(services); });
    rooms::registerRoom<Shed>(
        registry, services, shed(), "room",
        {.assets = {kShedBreakPictures[0], kShedBreakPictures[1], kShedBreakPictures[2],
                    kShedBrokenPicture, kBigShovel, kHitSounds[0], kHitSounds[1], kBrokeOpenSound},
         .uses = {.writes = {"shovel"}, .gives = {"shovel"}},
         .places = {kShedDoorPlace}});
    // Two records are easily confused: openGateF, written by the wheel puzzle, chooses the row's
    // entries, while gateFOpen is declared here as the room's own.
    rooms::registerRoom<Gate>(
        registry, services, gate(), "room",
        {.assets = {kOpenGatePicture}, .uses = {.reads = {"gateFOpen"}, .writes = {"gateFOpen"}}});
}

}  // namespace trail
