// The sound effects: the sound bank's, the inventory's click and those a few scenes load
// themselves, each written in the format its file name says.

#include <string>

#include "tools/assetgen/catalog.hpp"
#include "tools/assetgen/sounds.hpp"
#include "tools/assetgen/synth/effects.hpp"
#include "tools/assetgen/synth/encode.hpp"
#include "tools/assetgen/synth/version.hpp"

namespace assetgen {

namespace {

using synth::Mono;

struct Effect {
    const char* file;
    int version;  // bumped when the effect's recipe changes
    Mono (*make)();
};

// A plain function can be listed by name only if it takes no arguments, since make is called with
// none. The footstep and the two door hits go through small lambdas that choose or settle the
// argument, and having no captures they still convert to a function pointer.
constexpr Effect kEffects[] = {
    {"FootstepGraveA.wav", 1, [] { return synth::footstepGrave(); }},
    {"CaseOpen.wav", 1, synth::caseOpen},
    {"CaseClosed.wav", 1, synth::caseClosed},
    {"ArcadeBeep04.wav", 1, synth::arcadeBeep04},
    {"ArcadeBeep03.wav", 1, synth::arcadeBeep03},
    {"zingMix.wav", 1, synth::zing},
    {"buzzer.WAV", 1, synth::buzzer},
    {"Drone01.mp3", 1, synth::drone},
    {"Zingy swish.mp3", 1, synth::zingySwish},
    {"EchoSwooshNew.mp3", 1, synth::echoSwoosh},
    {"waterSplash.mp3", 1, synth::waterSplash},
    {"Click.wav", 1, synth::softClick},
    {"windA.wav", 1, synth::windGust},
    {"SpinWheel.wav", 1, synth::spinWheel},
    {"DoorHitA.wav", 1, [] { return synth::doorHit(1); }},
    {"DoorHitB.wav", 1, [] { return synth::doorHit(2); }},
    {"DoorHitBrokeOpen.wav", 1, synth::doorBreak},
};

constexpr int kEffectKbps = 128;

// The match is on exact case and only for MP3. Other names, such as "buzzer.WAV", fall through to
// the WAV writer.
bool isMp3(const std::string& file) {
    return file.ends_with(".mp3");
}

}  // namespace

void addSounds(Catalog& catalog) {
    for (const Effect& effect : kEffects) {
        const std::string file = effect.file;
        // The label joins both versions, ending for example in ", effect 1", so a change to the
        // shared synth or to one recipe alters it. The recipe captures effect and file by value
        // because the loop's locals are gone once the pass ends.
        catalog.add(
            {file, std::string(synth::kSynthVersion) + ", effect " + std::to_string(effect.version),
             [effect, file](const std::filesystem::path& out) {
                 // Effects are mono, so the channel count handed to either writer must stay 1.
                 const auto pcm = synth::toPcm(effect.make());
                 if (isMp3(file)) {
                     synth::writeMp3(out, pcm, 1, kEffectKbps);
                 } else {
                     synth::writeWav(out, pcm, 1);
                 }
             }});
    }
    // The songs go in after the effects, so one call to addSounds registers both.
    addSongs(catalog);
}

}  // namespace assetgen
