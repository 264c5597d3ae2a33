#pragma once
// A text drawn twice, white over a black copy one point right and down, so that it reads on light
// and dark pictures alike. Both texts live in the overlay layer; the pair keeps the handles of the
// fades it started so that a replacement can stop them.

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace overlay {

class TextPair {
  public:
    // Creates the shadow, then the main text above it, both at alpha 0.
    TextPair(engine::Engine& engine, const std::string& content, engine::Vec2 topLeft);
    TextPair(const TextPair&) = delete;
    TextPair& operator=(const TextPair&) = delete;

    const std::string& content() const { return content_; }

    // Fades the main text and its shadow to `alpha`, each after its own delay.
    void fade(double alpha, double time, double mainDelay, double shadowDelay);
    void fade(double alpha, double time, double delay) { fade(alpha, time, delay, delay); }

    // Stops the pair's fades, fades both texts out and removes them once they are invisible.
    void retire(double time);
    // Stops the pair's fades and removes both texts at once.
    void remove();

  private:
    void stop();

    engine::Engine& engine_;
    std::string content_;
    engine::Watched<engine::Text> shadow_;
    engine::Watched<engine::Text> main_;
    std::vector<engine::TweenHandle> fades_;
};

}  // namespace overlay
