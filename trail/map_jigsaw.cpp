#include "trail/map_jigsaw.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "overlay/items.hpp"
#include "trail/hand_butterfly.hpp"

namespace trail {

namespace {

// With no scene to return to (the game was continued in the jigsaw), the way out is the hub;
// or, while the butterfly's piece is the only one found, the talk that follows finding it,
// which leaving the jigsaw would otherwise have skipped for good.
constexpr const char* kHub = "PathA";
constexpr const char* kAfterTheFirstPiece = "pathConversation22";
constexpr int kButterflysPiece = 4;
constexpr const char* kOnePieceText =
    "(If you had more pieces, you could arrange them to make a map.)";
constexpr const char* kFinishedMapItem = "MapComplete";

std::string foundVariable(int piece) {
    return "MapAPiece" + std::to_string(piece);
}
std::string laidVariable(int piece) {
    return "MapAPieceF" + std::to_string(piece);
}

const PieceSpot& spotOf(int piece) {
    return kPieceSpots[static_cast<std::size_t>(piece - 1)];
}

// Where the arrows move a piece held by keys: the board's nine places, any of which it may be
// let go on as a finger may, and its own place in the tray.
std::vector<engine::Vec2> keyPlaces(int piece) {
    std::vector<engine::Vec2> places{{spotOf(piece).startX, kTrayY}};
    for (double y : kBoardRows) {
        for (double x : kBoardColumns) places.push_back({x, y});
    }
    return places;
}

// Where a piece held by keys goes, in words for the voice: one of the board's places, or the
// tray. Whether it is laid when let go, its sound says.
std::string placeWords(engine::Vec2 at) {
    constexpr const char* kRowWords[] = {"top", "middle", "bottom"};
    constexpr const char* kColumnWords[] = {"left", "middle", "right"};
    if (at.y > kTrayStripTop) return "the tray";
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (std::abs(at.x - kBoardColumns[column]) > 1 ||
                std::abs(at.y - kBoardRows[row]) > 1) {
                continue;
            }
            if (row == 1 && column == 1) return "the map's centre";
            return std::string("the map's ") + kRowWords[row] + " " + kColumnWords[column];
        }
    }
    return "the map";
}

}  // namespace

void openJigsaw(shell::Services& services) {
    engine::Director& director = services.engine.director();
    std::string back = director.currentName();
    services.scenes.checkGoTo(back, kMapJigsaw, services.engine.console(),
                              shell::SceneRegistry::Opener::Briefcase);
    if (back == kHandButterflyScene) back = kAfterTheFirstPiece;
    director.gotoScene(kMapJigsaw, services.scenes.transition(director.currentName(), kMapJigsaw),
                       {{"returnVar", back}});
}

shell::Uses jigsawUses() {
    shell::Uses uses{.gives = {kFinishedMapItem}, .takes = {overlay::kPuzzleAs}};
    for (int n = 1; n <= kPieces; ++n) {
        uses.reads.push_back(foundVariable(n));
        uses.reads.push_back(laidVariable(n));
        uses.writes.push_back(laidVariable(n));
    }
    return uses;
}

bool snaps(const PieceSpot& spot, double x, double y, bool laidBefore) {
    if (y > kTrayStripTop) return laidBefore;
    return x > spot.targetX - kSnapReach && x < spot.targetX + kSnapReach &&
           y > spot.targetY - kSnapReach && y < spot.targetY + kSnapReach;
}

std::string piecePlace(int n) {
    return "piece " + std::to_string(n);
}

void MapJigsaw::create(const engine::Params&) {
    board_ = &group();
    image(*board_, kMapBackground, 0, 0);
    tray_ = &group();
    // Of pieces sharing a start place the higher number lies on top, and is picked up first.
    for (int n = 1; n <= kPieces; ++n) {
        engine::FrameAnimation& p = engine().newFrameAnimation(
            *tray_, {pieceImage(n), heldPieceImage(n)}, {spotOf(n).startX, kTrayY});
        p.xScale = p.yScale = kTrayScale;
        p.placeName = piecePlace(n);
        // Held at full size, the whole piece stays on the stage.
        draggable(p,
                  {.bounds = {kPieceWidth / 2, kPieceHeight / 2, engine::kStageWidth - kPieceWidth,
                              engine::kStageHeight - kPieceHeight},
                   .onPress = [this, n](engine::Node&) { press(n); },
                   .onRelease = [this, n](engine::Node&) { release(n); }});
        engine().makeKeyDraggable(
            p, {.held = true,
                .step =
                    [places = keyPlaces(n)](engine::Vec2 finger, engine::Direction direction) {
                        return engine::nearestToward(finger, direction, places);
                    },
                .said = placeWords});
        const bool found = recorded(foundVariable(n));
        p.alpha = found ? 1 : 0;
        available_ += found ? 1 : 0;
        pieces_[static_cast<std::size_t>(n - 1)] = &p;
    }
    finishedMap_ = &image(*tray_, kFinishedMap, 0, 0);
    finishedMap_->alpha = 0;
    exitButton_ = &image(kExitButton, kExitLeft, kExitTop);
    exitButton_->placeName = kJigsawExitPlace;
    bind(*exitButton_, [this](const engine::TouchEvent& event) {
        if (!began(event)) return false;
        services.text.fadeOutText();
        services.inventory.showInventory();
        // Like Continue, the way back is wherever the player came from, which no declaration
        // can list.
        resume(returnScene_);
        return true;
    });
    // The pieces laid on an earlier visit lie in place from the first frame on, silently.
    for (int n = 1; n <= kPieces; ++n) {
        if (recorded(laidVariable(n))) snap(n);
    }
}

void MapJigsaw::enter(const engine::Params& params) {
    const auto back = params.find("returnVar");
    if (back != params.end() && !back->second.empty()) {
        returnScene_ = back->second;
    } else {
        const bool onlyTheFirstPiece = available_ == 1 && recorded(foundVariable(kButterflysPiece));
        returnScene_ = onlyTheFirstPiece ? kAfterTheFirstPiece : kHub;
    }
    if (available_ == 1) services.text.displayTextFadeOn(kOnePieceText);
    restoring_ = false;
}

void MapJigsaw::exit() {
    services.text.fadeOutText();
}

void MapJigsaw::press(int n) {
    piece(n).setFrame(2);
    piece(n).xScale = piece(n).yScale = 1;
}

void MapJigsaw::release(int n) {
    const engine::FrameAnimation& p = piece(n);
    if (snaps(spotOf(n), p.x, p.y, recorded(laidVariable(n)))) {
        snap(n);
    } else {
        backToTray(n);
    }
}

void MapJigsaw::backToTray(int n) {
    // It stays where it was let go, small again, whether in the tray strip or on the map; but
    // never under the exit button, where it could not be found again.
    engine::FrameAnimation& p = piece(n);
    p.setFrame(1);
    p.xScale = p.yScale = kTrayScale;
    const double halfWidth = kPieceWidth * kTrayScale / 2;
    const double halfHeight = kPieceHeight * kTrayScale / 2;
    const engine::Size exitSize = exitButton_->size();
    if (p.x + halfWidth > kExitLeft && p.x - halfWidth < kExitLeft + exitSize.width &&
        p.y + halfHeight > kExitTop && p.y - halfHeight < kExitTop + exitSize.height) {
        p.x = kExitLeft - halfWidth;
    }
}

void MapJigsaw::snap(int n) {
    engine::FrameAnimation& p = piece(n);
    p.setFrame(1);
    p.xScale = p.yScale = 1;
    p.x = spotOf(n).targetX;
    p.y = spotOf(n).targetY;
    engine().stopDragging(p);
    board_->insert(p);
    laid_[static_cast<std::size_t>(n - 1)] = true;
    record(laidVariable(n));
    if (!restoring_) playSound(services.sounds.zingSFX);
    if (complete()) finish();
}

// Read from what was laid, not from the pieces' sizes: a piece held and let go in the tray
// must never count as laid.
bool MapJigsaw::complete() const {
    return std::all_of(laid_.begin(), laid_.end(), [](bool laid) { return laid; });
}

void MapJigsaw::finish() {
    tween(*finishedMap_, {.alpha = 1}, {.time = 2300});
    check(shell::Use::Take, overlay::kPuzzleAs);
    services.inventory.puzzleAFinished();
    give(kFinishedMapItem);
    // The finished map is the whole stage: the briefcase that opened for the new item would
    // cover its corner. It comes back, closed, with the way out.
    services.inventory.hideInventory();
}

}  // namespace trail
