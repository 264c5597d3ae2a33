/*
 * Shows a frame, plays the row's video and leaves, with the row's kind deciding who calls start
 * and what finish does. enter starts the video, except in a TouchStarted row, where touchedPicture
 * does. When the video ends, playVideo's callback runs finish, which goes straight on, or in a
 * Revealing row waits for touchedRevealed to do so.
 */
#include "story/cut_scene.hpp"

#include "story/lines.hpp"

namespace story {

void CutScene::create(const engine::Params&) {
    if (row_.kind == CutSceneKind::Revealing) {
        // Below the frame, invisible (and so untouchable) until the video has played.
        revealed_ = &image(row_.revealed, 0, 0);
        revealed_->alpha = 0;
        revealed_->placeName = kGoOnPlace;
        bind(*revealed_,
             [this](const engine::TouchEvent& event) { return touchedRevealed(event); });
    }
    frame_ = &image(row_.picture, 0, 0);
    if (row_.kind == CutSceneKind::TouchStarted) {
        bind(*frame_, [this](const engine::TouchEvent& event) { return touchedPicture(event); });
        advanceWith(*frame_);
        frame_->placeName = kStartFilmPlace;
        frame_->setHitShape({.takes = [this](engine::Vec2) { return !started_; }});
    }
    if (row_.caption) services.text.displayTalkingText(lineFor(row_.scene));
}

void CutScene::enter(const engine::Params&) {
    run(row_.extras, Moment::Enter);
    if (row_.kind != CutSceneKind::TouchStarted) start();
}

void CutScene::exit() {
    run(row_.extras, Moment::Exit);
}

void CutScene::start() {
    // Set before the video is asked for, so that a further touch on the frame is refused from here
    // on.
    started_ = true;
    playVideo(row_.video, [this] { finish(); });
}

void CutScene::finish() {
    run(row_.extras, Moment::Finish);
    if (row_.kind == CutSceneKind::Revealing) {
        // The frame is gone at 100 ms, just as the picture beneath it begins to show; that one is
        // full at 600 ms.
        tween(*revealed_, {.alpha = 1}, {.time = 500, .delay = 100});
        tween(*frame_, {.alpha = 0}, {.time = 100});
        return;
    }
    go(row_.next);
}

bool CutScene::touchedPicture(const engine::TouchEvent& event) {
    if (started_ || !began(event)) return false;
    services.text.fadeOutText();
    run(row_.extras, Moment::Touch);
    start();
    return true;
}

bool CutScene::touchedRevealed(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    run(row_.extras, Moment::Touch);
    go(row_.next);
    return true;
}

}  // namespace story
