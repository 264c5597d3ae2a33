#include "engine/sdl/picture_file.hpp"

#include <SDL_image.h>

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include <csetjmp>
#include <fstream>
#include <iterator>
#include <vector>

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
SDL_Surface* decodeJpeg(const unsigned char* data, unsigned long length, std::string& error) {
    jpeg_decompress_struct info;
    JpegError jerr;
    SDL_Surface* volatile surface = nullptr;
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = onJpegError;
    jerr.manager.output_message = ignoreJpegMessage;
    if (setjmp(jerr.jump)) {
        error = jerr.message;
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, length);
    jpeg_read_header(&info, TRUE);
    // B, G, R, X in memory is SDL's RGB888 on a little-endian machine and ARGB-ordered words
    // either way, which every renderer takes without converting.
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                             static_cast<int>(info.output_height), 32,
                                             SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) {
        error = SDL_GetError();
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

bool isJpeg(const std::vector<unsigned char>& bytes) {
    return bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

}  // namespace

SurfacePtr loadPicture(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    if (isJpeg(bytes)) {
        return SurfacePtr(decodeJpeg(bytes.data(), bytes.size(), error));
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr);
    if (!surface) error = IMG_GetError();
    return surface;
}

}  // namespace engine::sdl
