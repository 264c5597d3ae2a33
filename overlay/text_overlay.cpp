#include "overlay/text_overlay.hpp"

namespace overlay {

namespace {

constexpr double kFadeInDelay = 350;
constexpr double kReplacedFadeOut = 150;

}  // namespace

TextOverlay::TextOverlay(engine::Engine& engine) : engine_(engine) {}

TextOverlay::~TextOverlay() = default;

double TextOverlay::talkingY(const std::string& text) {
    // Longer lines need more rows, so they start higher up.
    if (text.size() < places::kTalkingLongFrom) return places::kTalkingShortY;
    if (text.size() < places::kTalkingLongestFrom) return places::kTalkingLongY;
    return places::kTalkingLongestY;
}

void TextOverlay::show(const std::string& text, engine::Vec2 topLeft, double fadeInMs,
                       const std::string& ground, double afterMs) {
    if (pair_) pair_->retire(kReplacedFadeOut);
    pair_ = std::make_unique<TextPair>(engine_, text, topLeft, ground);
    pair_->fade(1, fadeInMs, kFadeInDelay + afterMs);
    if (wordsShown_) wordsShown_(text);
}

void TextOverlay::showTalking(const std::string& text, double fadeInMs) {
    const double y = talkingY(text);
    engine_.console().diagnostic("text length " + std::to_string(text.size()) + " y " +
                                 std::to_string(static_cast<int>(y)));
    show(text, {places::kTalkingX, y}, fadeInMs);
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
    show(text, {places::kFadeOn.x, places::kFadeOn.y}, 500, ground);
}

void TextOverlay::displayTextFadeOnR(const std::string& text) {
    show(text, {places::kFadeOnR.x, places::kFadeOnR.y}, 500);
}

void TextOverlay::displayTextFadeOnRight(const std::string& text) {
    show(text, {places::kFadeOnRight.x, places::kFadeOnRight.y}, 500);
}

void TextOverlay::displayTextFadeTextMiddle(const std::string& text) {
    displayTextFadeTextMiddle(text, 0);
}

void TextOverlay::displayTextFadeTextMiddle(const std::string& text, double afterMs) {
    show(text, {places::kMiddle.x, places::kMiddle.y}, 1000, {}, afterMs);
    // A passing remark: it fades by itself, the shadow half a second ahead of the text.
    pair_->fade(0, 1000, 3500 + afterMs, 3000 + afterMs);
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
    return pair_ ? pair_->content() : std::string();
}

}  // namespace overlay
