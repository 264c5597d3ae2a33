#pragma once
// Self-voicing: the words the overlays show, read aloud while the player has it on. The text
// overlay's texts, the briefcase's item messages and the text history's line under the focus
// each say what they now show ("" when they show nothing any more); the voice speaks the newest,
// and stops when the words it speaks are removed or replaced.

#include <array>
#include <string>

#include "engine/speech.hpp"

namespace overlay {

enum class WordsFrom { Text, Briefcase, History };

class Voice {
  public:
    Voice(engine::Speech& speech, bool on) : speech_(speech), on_(on) {}

    bool isOn() const { return on_; }
    // Turned on, it reads the words on screen at once; turned off, it falls silent.
    void setOn(bool on);
    void shown(WordsFrom from, const std::string& words);
    // The keyboard focus moved onto a place: its name is said in place of what was being read;
    // what a touch there shows is read after, as any words shown are.
    void focused(const std::string& place);
    // A setting's key was pressed: its word is said whether the voice is on or off, as the
    // voice's own switch is, in place of what was being read.
    void announce(const std::string& word);

  private:
    void speak(WordsFrom from);

    engine::Speech& speech_;
    bool on_;
    std::array<std::string, 3> words_;  // what each overlay shows now
    WordsFrom newest_ = WordsFrom::Text;
    bool speaking_ = false;  // the newest words are being read
};

}  // namespace overlay
