/*
 * Turns one XRGB surface into a complete PNG in memory. `encode` checks the surface, `filterRows`
 * packs its pixels into filtered RGB rows, libdeflate compresses those into one zlib stream, and
 * `putChunk` frames the header, the stream and the end mark. The result is cleared first, so an
 * early return gives an empty string and not the last picture.
 */
#include "engine/sdl/png_encoder.hpp"

#include <libdeflate.h>

namespace engine::sdl {

namespace {

constexpr std::uint8_t kFilterUp = 2;
constexpr int kFastestLevel = 1;

void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// The length counts the data alone, but the CRC covers the type letters too: hence `start` after
// the length, and size + 4.
void putChunk(std::string& out, const char (&type)[5], const void* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(static_cast<const char*>(data), size);
    const auto crc = libdeflate_crc32(0, out.data() + start, size + 4);
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Each row as a filter byte and its RGB bytes less those of the row above.
void filterRows(const SDL_Surface& surface, std::vector<std::uint8_t>& rows) {
    const auto width = static_cast<std::size_t>(surface.w);
    const std::size_t rowBytes = 1 + 3 * width;
    rows.resize(rowBytes * static_cast<std::size_t>(surface.h));
    // Steps by the surface's pitch, since its rows may be padded beyond 4 * width bytes.
    const auto rowAt = [&](int y) {
        return reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
    };
    for (int y = 0; y < surface.h; ++y) {
        const std::uint32_t* here = rowAt(y);
        // The top row is filtered against zeros, so its bytes stay as they are.
        const std::uint32_t* above = y > 0 ? rowAt(y - 1) : nullptr;
        std::uint8_t* row = rows.data() + rowBytes * static_cast<std::size_t>(y);
        row[0] = kFilterUp;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t a = here[x], b = above != nullptr ? above[x] : 0;
            // The cast keeps the low byte, so differences wrap modulo 256: red 0x10 under 0x20 is
            // stored as 0xf0, and 0x20 + 0xf0 gives 0x10 back.
            row[1 + 3 * x] = static_cast<std::uint8_t>((a >> 16) - (b >> 16));
            row[2 + 3 * x] = static_cast<std::uint8_t>((a >> 8) - (b >> 8));
            row[3 + 3 * x] = static_cast<std::uint8_t>(a - b);
        }
    }
}

}  // namespace

// Null when the allocation fails, which `encode` checks on each call.
PngEncoder::PngEncoder() : compressor_(libdeflate_alloc_compressor(kFastestLevel)) {}

PngEncoder::~PngEncoder() {
    if (compressor_ != nullptr) libdeflate_free_compressor(compressor_);
}

const std::string& PngEncoder::encode(const SDL_Surface& surface) {
    png_.clear();
    if (compressor_ == nullptr || surface.format == nullptr ||
        surface.format->format != SDL_PIXELFORMAT_RGB888 || surface.w <= 0 || surface.h <= 0) {
        return png_;
    }
    filterRows(surface, rows_);
    // Sized for the worst case, so only the first `size` bytes go into IDAT.
    deflated_.resize(libdeflate_zlib_compress_bound(compressor_, rows_.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor_, rows_.data(), rows_.size(),
                                                      deflated_.data(), deflated_.size());
    if (size == 0) return png_;

    png_.assign("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(surface.w));
    putBigEndian(header, static_cast<std::uint32_t>(surface.h));
    // 8 bits a channel, RGB, deflate, the five filters, no interlace.
    header.append({8, 2, 0, 0, 0});
    putChunk(png_, "IHDR", header.data(), header.size());
    putChunk(png_, "IDAT", deflated_.data(), size);
    putChunk(png_, "IEND", nullptr, 0);
    return png_;
}

}  // namespace engine::sdl
