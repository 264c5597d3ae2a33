#pragma once
// The text overlay: one text at a time, drawn as a pair (white over a black copy one point right
// and down) in the overlay layer, above every scene and across scene changes.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "overlay/text_pair.hpp"
#include "overlay/text_places.hpp"

namespace overlay {

// The talking calls start a text higher the longer it is, in bytes: a second height from this
// length, a third from the next.
using places::kTalkingLongestFrom;
using places::kTalkingLongFrom;

class TextOverlay {
  public:
    explicit TextOverlay(engine::Engine& engine);
    ~TextOverlay();

    void displayTalkingText(const std::string& text);
    void displayTalkingTextSlow(const std::string& text);
    void displayTextFadeOn(const std::string& text);
    // The same on `ground`, a picture laid beneath the words where the art under the place moves
    // (see places::kGroundMargin): it comes, fades and goes with the text.
    void displayTextFadeOn(const std::string& text, const std::string& ground);
    void displayTextFadeOnR(const std::string& text);
    void displayTextFadeOnRight(const std::string& text);
    void displayTextFadeOnTop(const std::string& text);
    void displayTextFadeTextMiddle(const std::string& text);
    // The same, seen only `afterMs` from now (on screen until then, but at alpha 0): for words
    // that something still moving would cross.
    void displayTextFadeTextMiddle(const std::string& text, double afterMs);
    // Removes the current pair at once (no fade).
    void fadeOutText();

    // The readable look: a larger type on a darker band, from the next text on; the text shown
    // now is drawn again in it at once.
    void setReadable(bool readable);
    bool isReadable() const { return readable_; }
    // The scene on screen places a thing from `y` down, just below where its usual captions end
    // (a row of cards, an arrow), across the stage or from `left` to `right`: in the readable look
    // a caption placed above `y` that would reach over it ends a margin short of it, lifted as it
    // must be. A scene may keep several; all are forgotten when another scene comes.
    void keepCaptionsAbove(double y, double left = 0, double right = engine::kStageWidth);

    bool isShown() const;
    // The text shown since the last display call, or "" when none is shown.
    std::string currentText() const;

    // Hears each text as it is shown, and "" when it is removed (the voice reads them).
    void setWordsListener(std::function<void(const std::string&)> listener) {
        wordsShown_ = std::move(listener);
    }

    // y of the talking calls by the text's length in bytes.
    static double talkingY(const std::string& text);

  private:
    // A display call as it was made, so that a change of look can draw it again.
    struct Shown {
        std::string text;
        engine::Vec2 topLeft;
        double fadeInMs = 0;
        std::string ground;
        bool passing = false;  // fades by itself (displayTextFadeTextMiddle)
        double afterMs = 0;    // waited before its usual fade-in delay
    };

    // Replaces the current pair with a new one that fades in as `shown` says.
    void show(Shown shown);
    void showTalking(const std::string& text, double fadeInMs);
    // The pair for `shown` in the look chosen now, faded in over `fadeInMs` after `delay`.
    void makePair(const Shown& shown, double fadeInMs, double delay);
    // How low the words of a caption placed at `place`, `width` wide, may reach in the readable
    // look.
    double lowestFoot(engine::Vec2 place, double width) const;

    engine::Engine& engine_;
    std::unique_ptr<TextPair> pair_;  // the current pair; null when none is shown
    Shown shown_;                     // what the current pair shows
    bool readable_ = false;
    struct KeptAbove {
        double y, left, right;
        bool operator==(const KeptAbove&) const = default;
    };
    std::string keptScene_;  // the scene the kept things are of
    std::vector<KeptAbove> keptAbove_;
    std::function<void(const std::string&)> wordsShown_;
};

}  // namespace overlay
