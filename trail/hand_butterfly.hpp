#pragma once
// The close-up PathAHandButteryfly: the butterfly in William's hand turns out to be the first map
// piece. Touching the butterfly shows the piece; touching the piece takes it. Nothing here
// leaves the scene: the piece, chosen in the briefcase, opens the map jigsaw.

#include "shell/scene/game_scene.hpp"

namespace trail {

class HandButterfly : public shell::GameScene {
  public:
    explicit HandButterfly(shell::Services& services) : GameScene(services) {}

    void create(const engine::Params& params) override;
    void exit() override;

  private:
    bool butterflyTouched();
    bool pieceTouched();

    engine::Sprite* butterfly_ = nullptr;
    engine::Image* piece_ = nullptr;
    engine::TweenHandle pieceFadeIn_;
    engine::TimerHandle secondHint_;
    bool taken_ = false;
};

inline constexpr const char* kHandButterflyScene = "PathAHandButteryfly";
inline constexpr const char* kButterflyPlace = "the butterfly";
inline constexpr const char* kHandPiecePlace = "the map piece";
inline constexpr const char* kHandPicture = "TrailImages/WilliamHandOpen.jpg";
inline constexpr const char* kFirstPiece = "MapPuzzleA/Piece4.png";

}  // namespace trail
