#pragma once
// The map jigsaw: the pieces found on the trail are dragged from the tray onto their places on
// the map. Laid pieces are saved, so every visit lays them again at once, without a sound; the
// ninth shows the finished map and trades the pieces for the map itself.

#include <array>
#include <string>

#include "engine/display.hpp"
#include "shell/scene/game_scene.hpp"
#include "trail/puzzle_layout.hpp"

namespace trail {

inline constexpr const char* kMapJigsaw = "MapForPit";
inline constexpr const char* kJigsawExitPlace = "Exit";

// "piece 3": what the keyboard focus and the voice call piece `n`.
std::string piecePlace(int n);

class MapJigsaw : public shell::GameScene {
  public:
    explicit MapJigsaw(shell::Services& services) : GameScene(services) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;
    void exit() override;

  private:
    void press(int piece);
    void release(int piece);
    void snap(int piece);
    void backToTray(int piece);
    void finish();
    bool complete() const;

    engine::FrameAnimation& piece(int n) { return *pieces_[static_cast<std::size_t>(n - 1)]; }

    engine::Group* board_ = nullptr;
    engine::Group* tray_ = nullptr;
    engine::Image* finishedMap_ = nullptr;
    engine::Image* exitButton_ = nullptr;
    std::array<engine::FrameAnimation*, kPieces> pieces_{};
    std::array<bool, kPieces> laid_{};
    std::string returnScene_;
    int available_ = 0;
    bool restoring_ = true;  // no sound while the pieces laid before are put back (until enter)
};

// Whether a piece let go with its centre at (x, y) snaps into place: in the tray strip only one
// laid on an earlier visit (the restore), elsewhere one let go close enough to its target.
bool snaps(const PieceSpot& spot, double x, double y, bool laidBefore);

// Opens the jigsaw over the scene on screen, to go back there when it is left; the hub's
// butterfly scene has no way out of its own, so from there it goes on to the slides after it.
void openJigsaw(shell::Services& services);

// The pieces found and laid it reads, the laid ones it records, the pieces it takes and the map
// it gives.
shell::Uses jigsawUses();

}  // namespace trail
