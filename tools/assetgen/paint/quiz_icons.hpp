#pragma once
// The little pictures on the maze quiz's cards: an occupation, an activity or an achievement each,
// drawn to fill a square.

#include <cairo.h>

namespace assetgen::paint {

enum class QuizIcon {
    Piano,       // a keyboard
    Stocks,      // a share price's jagged line
    Lottery,     // numbered balls
    Crown,       // born to wealth
    Palette,     // a painter's palette and brush
    Nurse,       // a red cross on a white cap
    Tie,         // the executive's tie, and a baby's rattle
    Heart,       // a heart with a line of stitches
    Aeroplane,   // a plane gone down, and the clock that made one late
    Coin,        // a tossed coin
    Microphone,  // a singer's microphone with notes
    House,       // a house of bricks
};

void drawQuizIcon(cairo_t* cr, QuizIcon icon, double x, double y, double size);
const char* nameOf(QuizIcon icon);

}  // namespace assetgen::paint
