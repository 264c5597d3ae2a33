/*
 * Retires the last word while the next fades in, and orders that one's fade-out in the same call,
 * so nothing else need end it.
 */
#include "overlay/voice_word.hpp"

#include "overlay/layout.hpp"

namespace overlay {

namespace {

constexpr double kFadeInMs = 150;
constexpr double kShownMs = 1500;
constexpr double kFadeOutMs = 500;

}  // namespace

void VoiceWord::show(bool on) {
    if (word_) word_->retire(kFadeInMs);
    word_ =
        std::make_unique<TextPair>(engine_, on ? kVoiceOnWord : kVoiceOffWord, layout::kVoiceWord);
    word_->fade(1, kFadeInMs, 0);
    word_->fade(0, kFadeOutMs, kShownMs);
}

}  // namespace overlay
