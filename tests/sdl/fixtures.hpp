#pragma once
// Small files the tests make for themselves: pictures, sounds, videos, in a folder of their own.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/temp_folder.hpp"

struct SDL_Surface;
struct SDL_Window;

namespace sdltest {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Whether two colours agree within `tolerance` on every channel.
bool near(Rgb a, Rgb b, int tolerance = 3);
std::ostream& operator<<(std::ostream& out, Rgb c);

using TempDir = engine::testing::TempFolder;

// A picture of one colour; `alpha` below 255 gives every pixel that coverage.
void writePng(const std::filesystem::path& file, int width, int height, Rgb color, int alpha = 255);
// A picture whose neighbouring pixels all differ, so that sampling it otherwise shows;
// `alpha` below 255 gives every pixel that coverage.
void writeSpeckledPng(const std::filesystem::path& file, int width, int height, int alpha = 255);
// A PNG file read back, to look at its pixels.
class Picture {
  public:
    explicit Picture(const std::filesystem::path& png);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int width() const;
    int height() const;
    Rgb at(int x, int y) const;

  private:
    SDL_Surface* surface_;
};

// A mono 16-bit sine tone.
void writeWav(const std::filesystem::path& file, double seconds, double hertz = 440);

// Runs the ffmpeg command with these arguments, quietly; true when it succeeded.
bool runFfmpeg(const std::string& arguments);

// Queues a key event (SDL_KEYDOWN or SDL_KEYUP) for the window, as the keyboard would send it.
void pushKey(SDL_Window* window, std::uint32_t type, std::int32_t key, std::uint16_t mod = 0,
             std::uint8_t repeat = 0);

// The window's size as the X server has it, which SDL may believe otherwise (SDL's own idea
// elsewhere than under X).
void windowSizeOnScreen(SDL_Window* window, int& width, int& height);
// What the display shows of the window, 0xRRGGBB a pixel row by row (`width` a row); empty
// where it cannot be read (not X11).
std::vector<std::uint32_t> windowOnScreen(SDL_Window* window, int& width);

}  // namespace sdltest
