/*
 * Builds a picture with a row of icons over it and holds back the move to the next scene until one
 * icon has been picked. create lays out the picture and then the icons, enter makes them grow,
 * pick sets picked_, and touchedPicture tests picked_ before it leaves. icons_ runs parallel to
 * responseIcons(), so one index finds both an icon and its reply.
 */
#include "story/choice_slide.hpp"

#include "story/lines.hpp"

namespace story {

namespace {

constexpr double kHidden = 0.01;  // the icons' scale before they pop up and as they go
constexpr double kPopped = 1.2;
constexpr double kPopUpMs = 200, kSettleMs = 100, kStaggerMs = 200;

engine::TweenTo scaleTo(double scale) {
    return {.xScale = scale, .yScale = scale};
}

}  // namespace

void ChoiceSlide::create(const engine::Params&) {
    engine::Image& picture = image(row_.picture, 0, 0);
    bind(picture, [this](const engine::TouchEvent& event) { return touchedPicture(event); });
    advanceWith(picture);
    picture.placeName = kGoOnPlace;
    picture.setHitShape({.takes = [this](engine::Vec2) { return picked_; }});
    const auto& icons = responseIcons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::Image& icon = image(icons[i].image, icons[i].topLeft.x, icons[i].topLeft.y);
        icon.xScale = icon.yScale = kHidden;
        icon.placeName = icons[i].place;
        bind(icon, [this, i](const engine::TouchEvent& event) { return pick(event, i); });
        icons_.push_back(&icon);
    }
    services.text.displayTalkingText(lineFor(row_.scene));
}

void ChoiceSlide::enter(const engine::Params&) {
    // One after another: each grows past its size, then settles.
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // The icon at i = 1 waits 200 ms, reaches 1.2 at 400 ms and is back at 1 by 500 ms; it
        // starts just as the icon before it begins to settle.
        const double delay = kStaggerMs * static_cast<double>(i);
        tween(*icons_[i], scaleTo(kPopped), {.time = kPopUpMs, .delay = delay});
        tween(*icons_[i], scaleTo(1), {.time = kSettleMs, .delay = delay + kPopUpMs});
    }
}

bool ChoiceSlide::pick(const engine::TouchEvent& event, std::size_t picked) {
    if (!began(event)) return false;
    // Every icon is silenced, the picked one too, so that a second touch during the fades cannot
    // pick again.
    for (engine::Image* icon : icons_) icon->setListening(false);
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        engine::Image& icon = *icons_[i];
        if (i == picked) {
            tween(icon, scaleTo(kPopped), {.time = 100});
            tween(icon, scaleTo(1), {.time = 100, .delay = 100});
            // The delay lets the two 100 ms steps of the bounce end before the fade begins.
            tween(icon, {.alpha = 0}, {.time = 3000, .delay = 300});
        } else {
            tween(icon, {.alpha = 0, .xScale = kHidden, .yScale = kHidden}, {.time = 1000});
        }
    }
    picked_ = true;
    services.text.displayTalkingText(lineFor(responseIcons()[picked].key));
    return true;
}

bool ChoiceSlide::touchedPicture(const engine::TouchEvent& event) {
    if (!picked_ || !began(event)) return false;
    services.text.fadeOutText();
    go(row_.next);
    return true;
}

}  // namespace story
