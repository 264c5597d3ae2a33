#include "engine/sdl/picture_file.hpp"

#include "engine/sdl/texture.hpp"

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/image_info.hpp"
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

// libjpeg-turbo writes a row that starts on a 16- or 32-byte boundary with stores that bypass
// the cache, and every row of an SDL texture does: the picture, read again as soon as it is
// first drawn, would then come from memory. So each row is decoded into one place of `buffer`
// off those boundaries, which stays in the cache, and copied to where it belongs.
unsigned char* rowOffTheBoundaries(std::vector<unsigned char>& buffer, std::size_t bytes) {
    constexpr std::uintptr_t kBoundary = 32, kOffset = 8;
    buffer.resize(bytes + kBoundary);
    const auto at = reinterpret_cast<std::uintptr_t>(buffer.data());
    return buffer.data() + (kBoundary + kOffset - at % kBoundary) % kBoundary;
}

// Only plain C objects live in this frame, so the long jump out of libjpeg skips no destructor.
// `rows(width, height, pitch)` gives the memory the rows go to (null: there is none), the pitch
// in bytes; `done(width, height, pitch)` makes the picture of them, or with a width of 0 gives
// back what `rows` gave. Returns the picture, or null with `error` set.
template <class Rows, class Done>
auto decodeJpeg(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& rowBuffer,
                Rows rows, Done done, std::string& error) -> decltype(done(0, 0, 0)) {
    jpeg_decompress_struct info;
    JpegError jerr;
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = onJpegError;
    jerr.manager.output_message = ignoreJpegMessage;
    if (setjmp(jerr.jump)) {
        error = jerr.message;
        jpeg_destroy_decompress(&info);
        done(0, 0, 0);  // gives back what `rows` gave
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // A header may claim any size: memory is taken only for a picture within the bounds.
    if (!withinPictureBounds(info.image_width, info.image_height)) {
        error = "the picture is larger than any the game shows";
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    // B, G, R, X in memory is SDL's RGB888 on a little-endian machine (X, R, G, B on a
    // big-endian one): opaque 32-bit pixels that every renderer takes as they are.
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    const auto width = static_cast<int>(info.output_width);
    const auto height = static_cast<int>(info.output_height);
    const auto rowBytes = std::size_t(width) * 4;
    int pitch = width * 4;
    // These may throw: nothing of libjpeg's is lost then.
    JSAMPROW decoded = rowOffTheBoundaries(rowBuffer, rowBytes);
    unsigned char* pixels = rows(width, height, pitch);
    if (pixels == nullptr) {
        error = SDL_GetError();
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    while (info.output_scanline < info.output_height) {
        unsigned char* row = pixels + std::size_t(pitch) * info.output_scanline;
        jpeg_read_scanlines(&info, &decoded, 1);
        std::memcpy(row, decoded, rowBytes);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return done(width, height, pitch);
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

SurfacePtr PictureLoader::decode(std::string& error) {
    if (isJpeg(bytes_)) {
        return SurfacePtr(decodeJpeg(
            bytes_, row_,
            [&](int, int height, int pitch) {
                pixels_.resize(std::size_t(pitch) * height);
                return pixels_.data();
            },
            [&](int width, int height, int pitch) -> SDL_Surface* {
                if (width == 0) return nullptr;
                SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                    pixels_.data(), width, height, 32, pitch, SDL_PIXELFORMAT_RGB888);
                if (surface == nullptr) error = SDL_GetError();
                return surface;
            },
            error));
    }
    if (isPng(bytes_)) return SurfacePtr(decodePng(bytes_, pixels_, error));
    error = "neither a PNG nor a JPEG picture";
    return nullptr;
}

SDL_Texture* PictureLoader::jpegTexture(RenderDevice& device, std::string& error) {
    SDL_Texture* texture = nullptr;
    return decodeJpeg(
        bytes_, row_,
        [&](int width, int height, int& pitch) -> unsigned char* {
            texture = device.decodingTexture(width, height);
            void* pixels = nullptr;
            if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
                SDL_DestroyTexture(texture);
                texture = nullptr;
            }
            return static_cast<unsigned char*>(pixels);
        },
        [&](int width, int, int) -> SDL_Texture* {
            if (texture == nullptr) return nullptr;
            SDL_UnlockTexture(texture);
            if (width != 0) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                return texture;
            }
            SDL_DestroyTexture(texture);
            return nullptr;
        },
        error);
}

std::optional<engine::Size> PictureLoader::readSize(const std::filesystem::path& file) {
    held_.clear();
    if (!readFile(file, bytes_)) return std::nullopt;
    held_ = file;
    return engine::imageSizeOf(bytes_.data(), bytes_.size());
}

SDL_Texture* PictureLoader::loadTexture(RenderDevice& device, const std::filesystem::path& file,
                                        bool readable, std::string& error) {
    SDL_Renderer* renderer = device.renderer;
    if (file != held_) {
        held_.clear();
        if (!readFile(file, bytes_)) {
            error = "cannot read the file";
            return nullptr;
        }
        held_ = file;
    }
    if (readable && isJpeg(bytes_)) return jpegTexture(device, error);
    const SurfacePtr surface = decode(error);
    if (!surface) return nullptr;
    const Uint32 format = surface->format->format;
    if (readable && format == SDL_PIXELFORMAT_ABGR8888) {
        // A picture with an alpha channel, in the format SDL would give its texture.
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                                 surface->w, surface->h);
        if (texture != nullptr &&
            SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            return texture;
        }
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture = textureFromSurface(renderer, surface.get());
    if (texture == nullptr) error = SDL_GetError();
    return texture;
}

}  // namespace engine::sdl
