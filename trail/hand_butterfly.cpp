#include "trail/hand_butterfly.hpp"

#include "trail/frames.hpp"
#include "trail/regions.hpp"

namespace trail {

namespace {

// The wings beat back and forth over the four images.
const std::vector<int> kWingBeat = {0, 1, 2, 3, 2, 1};
constexpr double kWingBeatSpeed = 0.2;
constexpr double kRevealMs = 1000;
constexpr double kTakeMs = 200;
constexpr double kSecondHintMs = 4000;

constexpr const char* kNotAButterfly = "Huh?  What the hell...this is not a butteryfly at all.";
constexpr const char* kAPiece = "Whoah..now it looks like a piece to a map.";
constexpr const char* kPlaced = "(You placed the map piece into your inventory)";
constexpr const char* kTouchIt = "(Touch the map piece to see what you can do with it.)";

std::vector<std::string> wingBeatFrames() {
    std::vector<std::string> frames;
    for (int n : kWingBeat) frames.push_back(butterflyFrame(kHandButterfly, n));
    return frames;
}

}  // namespace

void HandButterfly::create(const engine::Params&) {
    image(kHandPicture, 0, 0);
    butterfly_ =
        &engine().newSprite(layer(), wingBeatFrames(), {kHandButterflyWidth, kHandButterflyHeight},
                            {kHandButterflyX, kHandButterflyY}, kWingBeatSpeed);
    butterfly_->start();
    butterfly_->placeName = kButterflyPlace;
    bind(*butterfly_,
         [this](const engine::TouchEvent& event) { return began(event) && butterflyTouched(); });

    piece_ = &image(kFirstPiece, kPiece4.x, kPiece4.y);
    piece_->xScale = piece_->yScale = kPiece4.scale;
    piece_->alpha = 0;  // takes no touch until the butterfly has been touched
    piece_->placeName = kHandPiecePlace;
    bind(*piece_,
         [this](const engine::TouchEvent& event) { return began(event) && pieceTouched(); });

    services.text.displayTextFadeTextMiddle(kNotAButterfly);
}

bool HandButterfly::butterflyTouched() {
    // Once the piece is taken the fading butterfly shows nothing again.
    if (taken_) return true;
    pieceFadeIn_ = tween(*piece_, {.alpha = 1}, {.time = kRevealMs});
    tween(*butterfly_, {.alpha = 0}, {.time = kRevealMs});
    services.text.displayTextFadeTextMiddle(kAPiece);
    return true;
}

bool HandButterfly::pieceTouched() {
    if (taken_) return true;  // already flying into the briefcase
    taken_ = true;
    give("PuzzleA");
    record("MapAPiece4");
    services.text.fadeOutText();
    // The piece may still be fading in; its flight into the briefcase must not be undone.
    pieceFadeIn_.cancel();
    tween(*piece_,
          {.x = kPiece4TakenX,
           .y = kPiece4TakenY,
           .alpha = 0,
           .rotation = 360,
           .xScale = 0.1,
           .yScale = 0.1},
          {.time = kTakeMs});
    services.text.displayTextFadeTextMiddle(kPlaced);
    secondHint_ =
        after(kSecondHintMs, [this] { services.text.displayTextFadeTextMiddle(kTouchIt); });
    return true;
}

void HandButterfly::exit() {
    services.text.fadeOutText();
    secondHint_.cancel();
}

}  // namespace trail
