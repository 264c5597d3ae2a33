#include "overlay/text_overlay.hpp"

#include <algorithm>

#include "overlay/layout.hpp"
#include "overlay/readable_layout.hpp"

namespace overlay {

namespace {

constexpr double kFadeInDelay = 350;
constexpr double kReplacedFadeOut = 150;
constexpr double kRestyledFadeIn = 150;

}  // namespace

TextOverlay::TextOverlay(engine::Engine& engine) : engine_(engine) {}

TextOverlay::~TextOverlay() = default;

double TextOverlay::talkingY(const std::string& text) {
    // Longer lines need more rows, so they start higher up.
    if (text.size() < places::kTalkingLongFrom) return places::kTalkingShortY;
    if (text.size() < places::kTalkingLongestFrom) return places::kTalkingLongY;
    return places::kTalkingLongestY;
}

void TextOverlay::makePair(const Shown& shown, double fadeInMs, double delay) {
    if (!readable_) {
        pair_ = std::make_unique<TextPair>(engine_, shown.text, shown.topLeft, shown.ground);
    } else {
        const engine::TextStyle style{.size = places::kReadableTextSize};
        const MeasureText measure = [this, &style](const std::string& words) {
            return engine_.renderer().renderText(style, words)->size;
        };
        // The lines break the same at any height: where they reach across says how low they
        // may go.
        const double width = measure(layReadable(shown.text, shown.topLeft, measure).lines).width;
        const ReadableLayout laid =
            layReadable(shown.text, shown.topLeft, measure, lowestFoot(shown.topLeft, width));
        // A place that has a ground of its own keeps it whole; it is as dark as the band, laid
        // line by line.
        pair_ = std::make_unique<TextPair>(
            engine_, laid.lines, laid.topLeft,
            shown.ground.empty() ? layout::kReadableBandImage : shown.ground,
            PairLook{.size = places::kReadableTextSize,
                     .groundMargin = places::kReadableMargin,
                     .groundByLine = shown.ground.empty()});
    }
    pair_->fade(1, fadeInMs, delay);
    // A passing remark: it fades by itself, the shadow half a second ahead of the text.
    if (shown.passing) pair_->fade(0, 1000, delay + 3150, delay + 2650);
}

void TextOverlay::show(Shown shown) {
    if (pair_) pair_->retire(kReplacedFadeOut);
    shown_ = std::move(shown);
    makePair(shown_, shown_.fadeInMs, kFadeInDelay + shown_.afterMs);
    if (wordsShown_) wordsShown_(shown_.text);
}

void TextOverlay::keepCaptionsAbove(double y, double left, double right) {
    const std::string scene = engine_.director().currentName();
    if (scene != keptScene_) keptAbove_.clear();
    keptScene_ = scene;
    // The scene made afresh on its own screen keeps the same things again, not more.
    const KeptAbove kept{y, left, right};
    if (std::find(keptAbove_.begin(), keptAbove_.end(), kept) == keptAbove_.end()) {
        keptAbove_.push_back(kept);
    }
}

double TextOverlay::lowestFoot(engine::Vec2 place, double width) const {
    double foot = engine::kStageHeight;
    if (keptScene_ != engine_.director().currentName()) return foot;
    // The band reaches its margin beyond the words, and their shadow one point more.
    const double margin = places::kReadableMargin;
    const double left = place.x - margin, right = place.x + width + 1 + margin;
    for (const KeptAbove& kept : keptAbove_) {
        if (place.y < kept.y && left < kept.right && kept.left < right) {
            foot = std::min(foot, kept.y - 2 * margin - 1);
        }
    }
    return foot;
}

void TextOverlay::setReadable(bool readable) {
    if (readable == readable_) return;
    readable_ = readable;
    // What is on screen changes its look in place; the words are the same, so nobody is told.
    if (!pair_ || !pair_->isShowing()) return;
    pair_->remove();
    makePair(shown_, kRestyledFadeIn, 0);
}

void TextOverlay::showTalking(const std::string& text, double fadeInMs) {
    const double y = talkingY(text);
    engine_.console().diagnostic("text length " + std::to_string(text.size()) + " y " +
                                 std::to_string(static_cast<int>(y)));
    show({.text = text, .topLeft = {places::kTalkingX, y}, .fadeInMs = fadeInMs});
}

void TextOverlay::displayTalkingText(const std::string& text) {
    showTalking(text, 500);
}

void TextOverlay::displayTalkingTextSlow(const std::string& text) {
    showTalking(text, 2500);
}

void TextOverlay::displayTextFadeOn(const std::string& text) {
    displayTextFadeOn(text, {});
}

void TextOverlay::displayTextFadeOn(const std::string& text, const std::string& ground) {
    show({.text = text,
          .topLeft = {places::kFadeOn.x, places::kFadeOn.y},
          .fadeInMs = 500,
          .ground = ground});
}

void TextOverlay::displayTextFadeOnR(const std::string& text) {
    show({.text = text, .topLeft = {places::kFadeOnR.x, places::kFadeOnR.y}, .fadeInMs = 500});
}

void TextOverlay::displayTextFadeOnRight(const std::string& text) {
    show({.text = text,
          .topLeft = {places::kFadeOnRight.x, places::kFadeOnRight.y},
          .fadeInMs = 500});
}

void TextOverlay::displayTextFadeOnTop(const std::string& text) {
    show({.text = text, .topLeft = {places::kFadeOnTop.x, places::kFadeOnTop.y}, .fadeInMs = 500});
}

void TextOverlay::displayTextFadeTextMiddle(const std::string& text) {
    displayTextFadeTextMiddle(text, 0);
}

void TextOverlay::displayTextFadeTextMiddle(const std::string& text, double afterMs) {
    show({.text = text,
          .topLeft = {places::kMiddle.x, places::kMiddle.y},
          .fadeInMs = 1000,
          .passing = true,
          .afterMs = afterMs});
}

void TextOverlay::fadeOutText() {
    if (!pair_) return;
    pair_->remove();
    pair_.reset();
    engine_.console().diagnostic("fade out text");
    if (wordsShown_) wordsShown_("");
}

bool TextOverlay::isShown() const {
    return pair_ != nullptr;
}

std::string TextOverlay::currentText() const {
    return pair_ ? shown_.text : std::string();
}

}  // namespace overlay
