#pragma once
// PNG files decoded with libpng under our own error handling and limits, so that a damaged file
// ends in an error, soon, whatever its bytes say: every read is bounded by the file in memory,
// and the picture by kLargestPictureSide and kMostPicturePixels (a JPEG's too).

#include <SDL.h>

#include <string>
#include <vector>

namespace engine::sdl {

// Far beyond any picture of the game's (the stage is 1024 x 600), well within any renderer's
// textures and a few hundred megabytes of memory.
inline constexpr unsigned kLargestPictureSide = 16384;
inline constexpr unsigned long long kMostPicturePixels = 64ull * 1024 * 1024;

inline bool withinPictureBounds(unsigned long long width, unsigned long long height) {
    return width <= kLargestPictureSide && height <= kLargestPictureSide &&
           width * height <= kMostPicturePixels;
}

bool isPng(const std::vector<unsigned char>& bytes);

// A surface over `pixels` (grown to fit) in 32-bit RGBA, or null with `error` set.
SDL_Surface* decodePng(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels,
                       std::string& error);

}  // namespace engine::sdl
