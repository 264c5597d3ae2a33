/*
 * Hands out ids counted from 1, so id 3 is effects_[2], and logs plays by file.
 */
#include "shell/session/audio_tap.hpp"

namespace shell {

engine::SoundId AudioTap::loadSound(const std::string& path) {
    effects_.push_back({audio_.loadSound(path), path});
    return static_cast<engine::SoundId>(effects_.size());
}

void AudioTap::playSound(engine::SoundId sound) {
    if (sound < 1 || sound > static_cast<engine::SoundId>(effects_.size())) return;
    const Effect& effect = effects_[static_cast<std::size_t>(sound - 1)];
    // An effect that failed to load stays silent but is still logged below.
    if (effect.real != 0) audio_.playSound(effect.real);
    played_.push_back(effect.file);
}

}  // namespace shell
