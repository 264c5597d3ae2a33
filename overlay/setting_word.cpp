/*
 * Shows a word in the top right corner that fades by itself, while any earlier one is retired.
 */
#include "overlay/setting_word.hpp"

#include "engine/stage.hpp"
#include "overlay/layout.hpp"

namespace overlay {

namespace {

constexpr double kFadeInMs = 150;
constexpr double kShownMs = 1500;
constexpr double kFadeOutMs = 500;

}  // namespace

void SettingWord::show(const std::string& word) {
    if (word_) word_->retire(kFadeInMs);
    const double width =
        engine_.renderer().renderText({.size = places::kTextSize}, word)->size.width;
    const double left = engine::kStageWidth - layout::kSettingWordInset - width;
    word_ =
        std::make_unique<TextPair>(engine_, word, engine::Vec2{left, layout::kSettingWordInset});
    word_->fade(1, kFadeInMs, 0);
    // The delay counts from this call, not from the end of the fade-in: gone at 1500 + 500 = 2000
    // ms.
    word_->fade(0, kFadeOutMs, kShownMs);
}

}  // namespace overlay
