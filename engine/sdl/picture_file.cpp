#include "engine/sdl/picture_file.hpp"

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include <csetjmp>
#include <fstream>
#include <vector>

#include "engine/sdl/png_decoder.hpp"

namespace engine::sdl {

namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

// Only plain C objects live in this frame, so the long jump out of libjpeg skips no destructor.
// Returns the surface over `pixels`, grown to fit.
SDL_Surface* decodeJpeg(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels,
                        std::string& error) {
    jpeg_decompress_struct info;
    JpegError jerr;
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = onJpegError;
    jerr.manager.output_message = ignoreJpegMessage;
    if (setjmp(jerr.jump)) {
        error = jerr.message;
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // B, G, R, X in memory is SDL's RGB888 on a little-endian machine (X, R, G, B on a
    // big-endian one): opaque 32-bit pixels that every renderer takes as they are.
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    const std::size_t pitch = std::size_t{info.output_width} * 4;
    pixels.resize(pitch * info.output_height);  // may throw: nothing of libjpeg's is lost then
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + pitch * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), static_cast<int>(info.output_width), static_cast<int>(info.output_height),
        32, static_cast<int>(pitch), SDL_PIXELFORMAT_RGB888);
    jpeg_destroy_decompress(&info);
    if (surface == nullptr) error = SDL_GetError();
    return surface;
}

bool isJpeg(const std::vector<unsigned char>& bytes) {
    return bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// No picture of the game's comes near this; a larger file is not read into memory at all.
constexpr std::uintmax_t kLargestPictureFile = 256 * 1024 * 1024;

bool readFile(const std::filesystem::path& file, std::vector<unsigned char>& bytes) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    std::ifstream in(file, std::ios::binary);
    if (failed || !in || size > kLargestPictureFile) return false;
    bytes.resize(size);
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)));
}

}  // namespace

SurfacePtr PictureLoader::load(const std::filesystem::path& file, std::string& error) {
    if (!readFile(file, bytes_)) {
        error = "cannot read the file";
        return nullptr;
    }
    if (isJpeg(bytes_)) return SurfacePtr(decodeJpeg(bytes_, pixels_, error));
    if (isPng(bytes_)) return SurfacePtr(decodePng(bytes_, pixels_, error));
    error = "neither a PNG nor a JPEG picture";
    return nullptr;
}

}  // namespace engine::sdl
