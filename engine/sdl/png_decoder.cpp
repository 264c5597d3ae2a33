#include "engine/sdl/png_decoder.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine::sdl {

namespace {

// A damaged file may say that one ancillary chunk is huge, or that there are thousands.
constexpr png_alloc_size_t kLargestChunk = 8 * 1024 * 1024;
constexpr png_uint_32 kMostChunks = 256;

struct Failure {
    std::jmp_buf jump;
    char message[160] = "";
};

// The file in memory: libpng reads nothing beyond it.
struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t at = 0;
};

// Never returns: libpng's own frames are C, so the long jump out of them skips no destructor.
void onPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    std::longjmp(failure->jump, 1);
}

// A damaged ancillary chunk is a warning and is skipped; the picture still decodes.
void ignorePngWarning(png_structp, png_const_charp) {}

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->at) png_error(png, "the file ends too soon");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += count;
}

struct PngReading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReading() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

}  // namespace

bool isPng(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

SDL_Surface* decodePng(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels,
                       std::string& error) {
    Failure failure;
    Reader reader{bytes.data(), bytes.size()};
    // Everything the jump back reads is set before the jump point.
    PngReading reading;
    reading.png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, ignorePngWarning);
    if (reading.png != nullptr) reading.info = png_create_info_struct(reading.png);
    if (reading.info == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    png_structp png = reading.png;
    png_infop info = reading.info;
    if (setjmp(failure.jump)) {
        error = failure.message;
        return nullptr;
    }
    png_set_read_fn(png, &reader, readPngBytes);
    png_set_user_limits(png, kLargestPictureSide, kLargestPictureSide);
    png_set_chunk_malloc_max(png, kLargestChunk);
    png_set_chunk_cache_max(png, kMostChunks);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (static_cast<unsigned long long>(width) * height > kMostPicturePixels) {
        png_error(png, "too many pixels");
    }
    const bool hasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                          png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // An opaque picture as the JPEG path gives one, B, G, R, X in memory (SDL's RGB888 on a
    // little-endian machine, X, R, G, B on a big-endian one); one with alpha as R, G, B, A.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (!hasAlpha) {
        format = SDL_PIXELFORMAT_RGB888;
        if (SDL_BYTEORDER == SDL_LIL_ENDIAN) png_set_bgr(png);
        png_set_filler(png, 0xff,
                       SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t pitch = std::size_t{width} * 4;
    if (png_get_rowbytes(png, info) != pitch) png_error(png, "an unexpected pixel layout");
    pixels.resize(pitch * height);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, pixels.data() + pitch * y, nullptr);
        }
    }
    // What follows the pixels (text, times, the end mark) is not read: damage there spoils
    // nothing that is shown.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), static_cast<int>(width), static_cast<int>(height), 32,
        static_cast<int>(pitch), format);
    if (surface == nullptr) error = SDL_GetError();
    return surface;
}

}  // namespace engine::sdl
