/*
 * Makes small PNG and WAV files for the SDL tests, reads PNGs back pixel by pixel, runs ffmpeg,
 * queues key events and reads a window back from the X server. Pictures are written from and read
 * into RGBA32 surfaces, whose bytes lie in the order red, green, blue, alpha on any machine. A
 * failure to make, load or save a picture throws, while the window functions fall back to SDL's
 * own size or to an empty result.
 */
#include "fixtures.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace sdltest {

namespace {

// Takes over the surface, which the caller must not touch afterwards. It is freed before the
// status is checked, so a failed write throws without leaking it.
void save(SDL_Surface* s, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const int status = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (status != 0) throw std::runtime_error(IMG_GetError());
}

SDL_Surface* newSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) throw std::runtime_error(SDL_GetError());
    return s;
}

}  // namespace

void writePng(const std::filesystem::path& file, int width, int height, Rgb color, int alpha) {
    SDL_Surface* s = newSurface(width, height);
    // A fill overwrites pixels without blending, so the file gets exactly this alpha.
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g),
                             static_cast<Uint8>(color.b), static_cast<Uint8>(alpha)));
    save(s, file);
}

void writeSpeckledPng(const std::filesystem::path& file, int width, int height, int alpha) {
    SDL_Surface* s = newSurface(width, height);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may include padding, so the row is found in bytes before it is
        // treated as 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            // The colour depends only on the position, so every run draws the same picture.
            // Unsigned arithmetic lets large products wrap. Pixel (1, 0) hashes to 0x0466F45D and
            // becomes (93, 244, 102).
            const auto hash = static_cast<Uint32>(x * 73856093u ^ y * 19349663u);
            row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(hash), static_cast<Uint8>(hash >> 8),
                                 static_cast<Uint8>(hash >> 16), static_cast<Uint8>(alpha));
        }
    }
    save(s, file);
}

// Each channel is compared by itself, and a difference equal to the tolerance still passes.
bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Picture::Picture(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) throw std::runtime_error(IMG_GetError());
    // One fixed format lets at() count on four bytes a pixel, whatever the PNG held.
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface_ == nullptr) throw std::runtime_error(SDL_GetError());
}

Picture::~Picture() {
    SDL_FreeSurface(surface_);
}

int Picture::width() const {
    return surface_->w;
}
int Picture::height() const {
    return surface_->h;
}

// Alpha is dropped. The coordinates are not checked and must lie inside the picture.
Rgb Picture::at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

void writeWav(const std::filesystem::path& file, double seconds, double hertz) {
    const int rate = 22050;
    // A fraction of a sample is cut off. A tenth of a second gives 2205 samples, or 4410 bytes of
    // sound.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::int16_t> pcm(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        pcm[i] =
            static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * hertz * i / rate));
    }
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second; the next two fields are the bytes per sample frame and the bits per
    // sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

// The arguments go through the shell as they are, so a path with spaces must come already quoted.
// A missing ffmpeg gives false, like a failed run.
bool runFfmpeg(const std::string& arguments) {
    const std::string command =
        "ffmpeg -nostdin -loglevel error -y " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

void pushKey(SDL_Window* window, std::uint32_t type, std::int32_t key, std::uint16_t mod,
             std::uint8_t repeat) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    // SDL copies the event into its queue, so the local may go; the key is seen when events are
    // next polled.
    SDL_PushEvent(&event);
}

void windowSizeOnScreen(SDL_Window* window, int& width, int& height) {
    // SDL's idea of the size is the answer unless the X server can be asked below.
    SDL_GetWindowSize(window, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before filling the structure, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
        width = attributes.width;
        height = attributes.height;
    }
#endif
}

// Pixels come row by row, so (x, y) is at y * width + x. On failure, or without X11, the list is
// empty and the width 0.
std::vector<std::uint32_t> windowOnScreen(SDL_Window* window, int& width) {
    std::vector<std::uint32_t> shown;
    width = 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return shown;
    }
    XWindowAttributes attributes;
    // Xlib returns zero here for failure, not for success.
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return shown;
    }
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0,
                              static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return shown;
    width = attributes.width;
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            // The image's own function allows for its depth and byte order. The mask drops the
            // bits above the 24 of colour.
            shown.push_back(static_cast<std::uint32_t>(image->f.get_pixel(image, x, y)) &
                            0xffffffu);
        }
    }
    // Frees the pixel data along with the image.
    image->f.destroy_image(image);
#endif
    return shown;
}

}  // namespace sdltest
