#include "overlay/loading_bar.hpp"

#include <algorithm>

#include "overlay/layout.hpp"

namespace overlay {

namespace {

// The groove's top-left corner, centred at the foot of the stage; the fill sits 4 points in.
constexpr engine::Vec2 kGroove{306, 548};
constexpr engine::Vec2 kFill{kGroove.x + 4, kGroove.y + 4};
constexpr double kFillWidth = 404;
// The words end this far above the groove.
constexpr double kWordGap = 6;

}  // namespace

std::vector<std::string> loadingBarPictures() {
    return {kLoadingGrooveImage, kLoadingFillImage};
}

LoadingBar::~LoadingBar() {
    hide();
}

void LoadingBar::show(double fraction, bool failed, std::function<void()> retry) {
    engine::Group& overlay = engine_.stage().overlay();
    if (!isShown()) {
        groove_ = engine::Watched<engine::Node>(
            engine_.newImage(overlay, kLoadingGrooveImage, kGroove.x, kGroove.y));
        fill_ = engine::Watched<engine::Node>(
            engine_.newImage(overlay, kLoadingFillImage, kFill.x, kFill.y));
        say(kLoadingWord);
    }
    engine::Node& fill = *fill_.get();
    const double part = std::clamp(fraction, 0.0, 1.0);
    fill.xScale = part;
    fill.x = kFill.x + kFillWidth * part / 2;
    fill.alpha = part > 0 ? 1 : 0;
    retry_ = std::move(retry);
    if (failed == failed_) {
        // The look changed while the bar waits (T): the same words again, in the new one.
        if (wordReadable_ != text_.isReadable()) say(failed_ ? kLostWord : kLoadingWord);
        return;
    }
    failed_ = failed;
    say(failed ? kLostWord : kLoadingWord);
    if (!failed) {
        if (veil_.get() != nullptr) veil_.get()->removeSelf();
        return;
    }
    // Seen through, but there to be touched: a touch anywhere on the stage tries again.
    engine::Image& veil = engine_.newImageRect(overlay, kLoadingFillImage, 0, 0,
                                               {engine::kStageWidth, engine::kStageHeight});
    veil.alpha = 0.01;
    veil.setTouchHandler([this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::Ended && retry_) retry_();
        return true;
    });
    veil.setListening(true);
    veil_ = engine::Watched<engine::Node>(veil);
}

void LoadingBar::hide() {
    for (engine::Watched<engine::Node>* node : {&groove_, &fill_, &veil_}) {
        if (node->get() != nullptr) node->get()->removeSelf();
        *node = {};
    }
    if (word_) word_->remove();
    word_.reset();
    failed_ = false;
    retry_ = nullptr;
}

void LoadingBar::say(const char* words) {
    if (word_) word_->remove();
    wordReadable_ = text_.isReadable();
    const PairLook look = wordReadable_ ? PairLook{.size = places::kReadableTextSize,
                                                   .groundMargin = places::kReadableMargin}
                                        : PairLook{};
    const engine::Size size = engine_.renderer().renderText({.size = look.size}, words)->size;
    const engine::Vec2 place{groove_.get()->x - size.width / 2, kGroove.y - kWordGap - size.height};
    word_ = std::make_unique<TextPair>(engine_, words, place,
                                       wordReadable_ ? layout::kReadableBandImage : "", look);
    word_->fade(1, 0, 0);
}

}  // namespace overlay
