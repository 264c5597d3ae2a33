#pragma once
// The things William carries, each drawn to fill a square of any size, so that the briefcase's
// icons and the rooms' larger pictures of the same thing agree.

#include <cairo.h>

namespace assetgen::paint {

enum class Item { MapPiece, MapPieces, Map, Shovel, Screwdriver, Key };

// Draws the item filling the square (x, y, size, size).
void drawItem(cairo_t* cr, Item item, double x, double y, double size);

const char* nameOf(Item item);

}  // namespace assetgen::paint
