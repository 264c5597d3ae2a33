#pragma once
// The key art of our three other games, shown in the start menu's showcase. Each game has one
// painter; its three pictures are variants of it.

#include "tools/assetgen/paint/canvas.hpp"

namespace assetgen::paint {

enum class Game {
    Ferry,  // "Mortlake Ferry": a river crossing at night
    Vigil,  // "The Eleventh Vigil": a chapel of candles
    Tide,   // "Juniper Undertow": a drowned town by a lighthouse
};

const char* titleOf(Game game);

// Paints variant 0, 1 or 2 of the game's art over the box (0, 0, w, h) of the current
// transformation, without words.
void paintGameArt(cairo_t* cr, Game game, int variant, double w, double h, unsigned seed);

}  // namespace assetgen::paint
