#include "overlay/text_overlay.hpp"

namespace overlay {

namespace {

constexpr double kFadeInDelay = 350;
constexpr double kReplacedFadeOut = 150;
constexpr double kTalkingX = 200;

}  // namespace

TextOverlay::TextOverlay(engine::Engine& engine) : engine_(engine) {}

TextOverlay::~TextOverlay() = default;

double TextOverlay::talkingY(const std::string& text) {
    // Longer lines need more rows, so they start higher up.
    if (text.size() < kTalkingLongFrom) return 470;
    if (text.size() < kTalkingLongestFrom) return 410;
    return 370;
}

void TextOverlay::show(const std::string& text, engine::Vec2 topLeft, double fadeInMs) {
    if (pair_) pair_->retire(kReplacedFadeOut);
    pair_ = std::make_unique<TextPair>(engine_, text, topLeft);
    pair_->fade(1, fadeInMs, kFadeInDelay);
    if (wordsShown_) wordsShown_(text);
}

void TextOverlay::showTalking(const std::string& text, double fadeInMs) {
    const double y = talkingY(text);
    engine_.console().diagnostic("text length " + std::to_string(text.size()) + " y " +
                                 std::to_string(static_cast<int>(y)));
    show(text, {kTalkingX, y}, fadeInMs);
}

void TextOverlay::displayTalkingText(const std::string& text) {
    showTalking(text, 500);
}

void TextOverlay::displayTalkingTextSlow(const std::string& text) {
    showTalking(text, 2500);
}

void TextOverlay::displayTextFadeOn(const std::string& text) {
    show(text, {50, 140}, 500);
}

void TextOverlay::displayTextFadeOnR(const std::string& text) {
    show(text, {550, 150}, 500);
}

void TextOverlay::displayTextFadeOnRight(const std::string& text) {
    show(text, {450, 150}, 500);
}

void TextOverlay::displayTextFadeTextMiddle(const std::string& text) {
    show(text, {20, 10}, 1000);
    // A passing remark: it fades by itself, the shadow half a second ahead of the text.
    pair_->fade(0, 1000, 3500, 3000);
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
