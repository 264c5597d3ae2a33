#include "overlay/voice.hpp"

#include "overlay/setting_word.hpp"

namespace overlay {

namespace {

// The overlays break and indent lines by hand; read aloud, a break and the spaces around it
// are one space.
std::string spoken(const std::string& words) {
    std::string out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] != '\n') {
            out += words[i];
            continue;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += ' ';
        while (i + 1 < words.size() && words[i + 1] == ' ') ++i;
    }
    return out;
}

}  // namespace

void Voice::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    // The switch is heard as well as seen: turned on, it says so and reads the words on screen;
    // turned off, it says so in place of what it was reading.
    const std::string& words = words_[static_cast<std::size_t>(newest_)];
    if (on) {
        speech_.say(std::string(kVoiceOnWord) + (words.empty() ? "" : ". " + spoken(words)));
        speaking_ = !words.empty();
    } else {
        announce(kVoiceOffWord);
    }
}

void Voice::announce(const std::string& word) {
    speech_.say(word);
    speaking_ = false;
}

void Voice::shown(WordsFrom from, const std::string& words) {
    words_[static_cast<std::size_t>(from)] = words;
    if (!words.empty()) {
        newest_ = from;
        speak(from);
    } else if (from == newest_ && speaking_) {
        // Its words are gone: what the other overlay showed before is not read again.
        speech_.stop();
        speaking_ = false;
    }
}

void Voice::focused(const std::string& place) {
    if (!on_ || place.empty()) return;
    speech_.say(place);
    speaking_ = false;
}

void Voice::speak(WordsFrom from) {
    const std::string& words = words_[static_cast<std::size_t>(from)];
    if (!on_ || words.empty()) return;
    speech_.say(spoken(words));
    speaking_ = true;
}

}  // namespace overlay
