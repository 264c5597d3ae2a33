#include "pit/choice_room.hpp"

#include "pit/pictures.hpp"
#include "shell/core/music_player.hpp"

namespace pit {

namespace {

constexpr double kHiddenScale = 0.7;
constexpr double kStartAngle = 270;  // the left arrow's; the right one's is mirrored
constexpr double kSlideMs = 1200;
constexpr double kSlideFrom = 128;  // the picture's centre y before it slides into place
constexpr double kFrameDelayMs = 100;

}  // namespace

void ChoiceRoom::create(const engine::Params& params) {
    // Where no region talks, a touch on a plaque reads it.
    for (std::size_t way = 0; way < 2; ++way) {
        addSpot({.region = choice_.ways[way].plaque.region,
                 .act =
                     [this, way] {
                         readPlaque(way);
                         return true;
                     },
                 .name = choice_.ways[way].plaque.name},
                rooms::Asked::AfterTheRow);
    }
    Room::create(params);
    // The plaques' words come above the arrows, which grow in as a plaque is read.
    for (const Way& way : choice_.ways) {
        const Corner corner = way.arrow.topLeft;
        services.text.keepCaptionsAbove(corner.y, corner.x, corner.x + kArrowSize);
    }
    if (choice_.outOfTheDark) {
        picture().y = kSlideFrom;
        picture().alpha = 0;
        frame_ = &image(kBlackFrame, 0, 0);
    }
    for (std::size_t way = 0; way < 2; ++way) {
        const Corner corner = choice_.ways[way].arrow.topLeft;
        engine::Image& arrow = image(kArrowImage, corner.x, corner.y);
        arrow.name = way == 0 ? "leftArrow" : "rightArrow";
        arrow.placeName = choice_.ways[way].arrow.name;
        arrow.alpha = 0;
        arrow.xScale = arrow.yScale = kHiddenScale;
        arrow.rotation = way == 0 ? kStartAngle : -kStartAngle;
        // Any phase: a finger sliding onto a shown arrow takes that way too.
        bind(arrow, [this, way](const engine::TouchEvent&) { return arrowTouched(way); });
        arrows_[way] = &arrow;
    }
}

void ChoiceRoom::enter(const engine::Params& params) {
    Room::enter(params);
    if (choice_.outOfTheDark) {
        tween(*frame_, {.alpha = 0}, {.time = kSlideMs, .delay = kFrameDelayMs});
        tween(picture(), {.y = picture().size().height / 2, .alpha = 1},
              {.time = kSlideMs, .ease = engine::Ease::InOutExpo});
    }
}

void ChoiceRoom::readPlaque(std::size_t way) {
    const Plaque& plaque = choice_.ways[way].plaque;
    act(plaque.words);
    pose(way, true, plaque.ms);
    pose(1 - way, false, plaque.ms);
}

void ChoiceRoom::pose(std::size_t way, bool shown, double ms) {
    const Arrow& arrow = choice_.ways[way].arrow;
    const double scale = shown ? 1 : kHiddenScale;
    poses_[way].cancel();
    poses_[way] = tween(*arrows_[way],
                        {.alpha = shown ? 1.0 : 0.0,
                         .rotation = shown ? arrow.shownAngle : arrow.hiddenAngle,
                         .xScale = scale,
                         .yScale = scale},
                        {.time = ms, .ease = engine::Ease::InOutExpo});
}

bool ChoiceRoom::arrowTouched(std::size_t way) {
    services.text.fadeOutText();
    music(shell::kStopMyMusic);
    go(choice_.ways[way].arrow.leadsTo);
    return true;
}

}  // namespace pit
