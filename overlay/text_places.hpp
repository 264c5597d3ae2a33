#pragma once
// Where the text overlay puts its words, shared with the asset generator: the art keeps the
// ground under each place calm (no face, figure, plaque or opening there), so a caption reads
// and covers nothing the player needs.
//
// No engine here, as in rooms/region.hpp.

#include <cstddef>

namespace overlay::places {

// A main text's top-left corner on the stage; its shadow is one point right and down.
struct Place {
    double x, y;
};

// The talking calls (conversation slides, the deaths): one x, and a y by the text's length in
// bytes, higher the longer the text.
inline constexpr double kTalkingX = 200;
inline constexpr double kTalkingShortY = 470;
inline constexpr std::size_t kTalkingLongFrom = 180;
inline constexpr double kTalkingLongY = 410;
inline constexpr std::size_t kTalkingLongestFrom = 350;
inline constexpr double kTalkingLongestY = 370;

inline constexpr Place kFadeOn{50, 140};
inline constexpr Place kFadeOnR{550, 150};
inline constexpr Place kFadeOnRight{450, 150};
inline constexpr Place kMiddle{20, 10};
// Above a room's things, for words that beside them would cross them (the planks' plaques stand
// on posts across the whole height of a caption there).
inline constexpr Place kFadeOnTop{50, 12};

// No words come nearer an edge of the stage than this: words too long for their place move in.
inline constexpr double kStageMargin = 8;

// One line of the overlay's type (24 points), baseline to baseline, and a character of it a
// little wider than the average: what the art allows for a caption of so many lines and characters.
inline constexpr double kLineStep = 29;
inline constexpr double kCharacterWidth = 12.5;

// Where the art under a place cannot stay calm (the wheel's turning rings), a dark ground picture
// is laid beneath the words, drawn to fit them: it reaches this far beyond their box on every
// side, so its top-left corner is this far above and left of the place.
inline constexpr double kGroundMargin = 14;

// The readable look the player may choose: a larger type on a darker band, which reaches this far
// beyond the words on every side. A caption too wide for the room right of its place is broken
// afresh at the words, and one too low is lifted, to keep the stage's margin (above).
inline constexpr int kTextSize = 24;
inline constexpr int kReadableTextSize = 28;
inline constexpr double kReadableMargin = 5;

}  // namespace overlay::places
