/*
 * Shows a picture with its line and leaves when a touch begins on it, running the row's extras at
 * create, enter, touch and exit. On a touch the text fades first, then the Touch extras run, and
 * go comes last.
 */
#include "story/slide.hpp"

#include "story/lines.hpp"

namespace story {

void Slide::create(const engine::Params&) {
    engine::Image& picture = image(row_.picture, 0, 0);
    bind(picture, [this](const engine::TouchEvent& event) { return touched(event); });
    advanceWith(picture);
    picture.placeName = kGoOnPlace;
    services.text.displayTalkingText(lineFor(row_.scene));
    run(row_.extras, Moment::Create);
}

void Slide::enter(const engine::Params&) {
    run(row_.extras, Moment::Enter);
}

void Slide::exit() {
    run(row_.extras, Moment::Exit);
}

bool Slide::touched(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    // A row that orders the fade among its own extras places it itself.
    if (!places(row_.extras, Moment::Touch, Op::FadeOutText)) services.text.fadeOutText();
    run(row_.extras, Moment::Touch);
    go(row_.next);
    return true;
}

}  // namespace story
