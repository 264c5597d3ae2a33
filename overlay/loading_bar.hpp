#pragma once
// The loading bar, where the player would otherwise wait for files still on their way (a web
// page on a slow network): a groove at the foot of the stage that fills as they arrive, under a
// word drawn as the overlay's texts are. When the network has failed, the word says so in one
// line and a touch anywhere tries again.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "overlay/text_overlay.hpp"
#include "overlay/text_pair.hpp"

namespace overlay {

inline constexpr const char* kLoadingGrooveImage = "Images/LoadingGroove.png";
inline constexpr const char* kLoadingFillImage = "Images/LoadingFill.png";
inline constexpr const char* kLoadingWord = "Loading";
inline constexpr const char* kLostWord = "The connection is lost. Touch to try again.";

// The bar's pictures, which no scene declares: the asset checks hold them to the generator.
std::vector<std::string> loadingBarPictures();

class LoadingBar {
  public:
    // The word takes the look the player chose for the captions (`text`'s).
    LoadingBar(engine::Engine& engine, const TextOverlay& text) : engine_(engine), text_(text) {}
    ~LoadingBar();
    LoadingBar(const LoadingBar&) = delete;
    LoadingBar& operator=(const LoadingBar&) = delete;

    // Shows the bar filled to `fraction` (0 to 1), or, `failed`, the line that says so with a
    // touch anywhere running `retry`.
    void show(double fraction, bool failed, std::function<void()> retry);
    void hide();
    bool isShown() const { return groove_.get() != nullptr; }

  private:
    // Says `words` centred over the groove, in the captions' look.
    void say(const char* words);

    engine::Engine& engine_;
    const TextOverlay& text_;
    engine::Watched<engine::Node> groove_;
    engine::Watched<engine::Node> fill_;
    engine::Watched<engine::Node> veil_;  // takes the touch that retries
    std::unique_ptr<TextPair> word_;
    bool wordReadable_ = false;  // the look the word is in
    bool failed_ = false;
    std::function<void()> retry_;
};

}  // namespace overlay
