#pragma once
// A text drawn twice, white over a black copy one point right and down, so that it reads on light
// and dark pictures alike; where asked, on a ground picture laid beneath both. All of it lives in
// the overlay layer; the pair owns the fades it started so that a replacement can stop them.

#include <string>

#include "engine/engine.hpp"

namespace overlay {

class TextPair {
  public:
    // Creates the shadow, then the main text above it, both at alpha 0, the main text's top-left
    // corner at `place` (moved in where the words would run off the stage, see
    // places::kStageMargin); when `ground` names a picture, it is laid beneath them, drawn to
    // fit the words (see places::kGroundMargin).
    TextPair(engine::Engine& engine, const std::string& content, engine::Vec2 place,
             const std::string& ground = {});
    TextPair(const TextPair&) = delete;
    TextPair& operator=(const TextPair&) = delete;

    const std::string& content() const { return content_; }

    // Fades the main text and its shadow to `alpha`, each after its own delay; the ground goes
    // with the main text, so it is there for as long as the words are.
    void fade(double alpha, double time, double mainDelay, double shadowDelay);
    void fade(double alpha, double time, double delay) { fade(alpha, time, delay, delay); }

    // Stops the pair's fades, fades it all out and removes it once it is invisible.
    void retire(double time);
    // Stops the pair's fades and removes it all at once.
    void remove();

  private:
    void stop();

    engine::Engine& engine_;
    std::string content_;
    engine::Watched<engine::Node> ground_;  // none unless asked for
    engine::Watched<engine::Node> shadow_;
    engine::Watched<engine::Node> main_;
    engine::Life fades_;  // the owner of the fades under way
};

}  // namespace overlay
