#pragma once
// The sound bank: the effects loaded at start-up and kept for the whole run.

#include <string>
#include <utility>
#include <vector>

#include "engine/interfaces.hpp"

namespace shell {

class SoundBank {
  public:
    explicit SoundBank(engine::Audio& audio);

    engine::SoundId footStepASFX, caseOpenSFX, caseClosedSFX, beep4SFX, beep3SFX, zingSFX,
        buzzerSFX, droneSFX, zingSwishSFX, echoSwooshSFX, waterSplashSFX, clickSFX;

    // Plays an effect once on a free channel other than the music channel.
    void play(engine::SoundId sound) { audio_.playSound(sound); }
    // The effect of the bank's global `name` ("zingSFX"); 0, which plays nothing, for another.
    engine::SoundId byName(const std::string& name) const;
    // Loads an effect a scene needs beyond the bank.
    engine::SoundId load(const std::string& file) { return audio_.loadSound(file); }

    // (global name, file) of every effect in the bank, for the asset checks.
    static const std::vector<std::pair<std::string, std::string>>& files();

  private:
    engine::Audio& audio_;
};

}  // namespace shell
