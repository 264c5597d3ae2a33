/*
 * Loads a fixed table of effects and finds them again by name. Each row ties a name and a file to
 * the SoundBank field that holds the loaded id, so the constructor, the lookup and the file list
 * all walk the same table and cannot disagree.
 */
#include "shell/core/sound_bank.hpp"

#include <array>

namespace shell {

namespace {

struct Effect {
    const char* global;
    const char* file;
    // A pointer to member: it picks the field and needs a SoundBank, as in this->*effect.member,
    // to reach the value.
    engine::SoundId SoundBank::*member;
};

// The bank: every scene plays these by name. The click is our own soft beep of the briefcase.
const std::array<Effect, 12> kEffects = {{
    {"footStepASFX", "FootstepGraveA.wav", &SoundBank::footStepASFX},
    {"caseOpenSFX", "CaseOpen.wav", &SoundBank::caseOpenSFX},
    {"caseClosedSFX", "CaseClosed.wav", &SoundBank::caseClosedSFX},
    {"beep4SFX", "ArcadeBeep04.wav", &SoundBank::beep4SFX},
    {"beep3SFX", "ArcadeBeep03.wav", &SoundBank::beep3SFX},
    {"zingSFX", "zingMix.wav", &SoundBank::zingSFX},
    {"buzzerSFX", "buzzer.WAV", &SoundBank::buzzerSFX},
    {"droneSFX", "Drone01.mp3", &SoundBank::droneSFX},
    {"zingSwishSFX", "Zingy swish.mp3", &SoundBank::zingSwishSFX},
    {"echoSwooshSFX", "EchoSwooshNew.mp3", &SoundBank::echoSwooshSFX},
    {"waterSplashSFX", "waterSplash.mp3", &SoundBank::waterSplashSFX},
    {"clickSFX", "Click.wav", &SoundBank::clickSFX},
}};

}  // namespace

SoundBank::SoundBank(engine::Audio& audio) : audio_(audio) {
    // This loop is all that sets the id fields, which have no initialisers; a field without a row
    // would hold an indeterminate value.
    for (const Effect& effect : kEffects) this->*effect.member = audio_.loadSound(effect.file);
}

engine::SoundId SoundBank::byName(const std::string& name) const {
    for (const Effect& effect : kEffects) {
        if (name == effect.global) return this->*effect.member;
    }
    return 0;
}

const std::vector<std::pair<std::string, std::string>>& SoundBank::files() {
    // Built on the first call and kept, so the returned reference stays valid afterwards.
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const Effect& effect : kEffects) out.emplace_back(effect.global, effect.file);
        return out;
    }();
    return files;
}

}  // namespace shell
