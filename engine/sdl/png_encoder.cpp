#include "engine/sdl/png_encoder.hpp"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::sdl {

namespace {

constexpr std::uint8_t kFilterUp = 2;
constexpr int kFastestLevel = 1;

void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

void putChunk(std::string& out, const char (&type)[5], const void* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(static_cast<const char*>(data), size);
    const auto crc = libdeflate_crc32(0, out.data() + start, size + 4);
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Each row as a filter byte and its RGB bytes less those of the row above.
std::vector<std::uint8_t> filteredRows(const SDL_Surface& surface) {
    const auto width = static_cast<std::size_t>(surface.w);
    const std::size_t rowBytes = 1 + 3 * width;
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(surface.h));
    std::vector<std::uint8_t> above(3 * width, 0), here(3 * width);
    for (int y = 0; y < surface.h; ++y) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
        for (std::size_t x = 0; x < width; ++x) {
            here[3 * x] = static_cast<std::uint8_t>(pixels[x] >> 16);
            here[3 * x + 1] = static_cast<std::uint8_t>(pixels[x] >> 8);
            here[3 * x + 2] = static_cast<std::uint8_t>(pixels[x]);
        }
        std::uint8_t* row = rows.data() + rowBytes * static_cast<std::size_t>(y);
        row[0] = kFilterUp;
        for (std::size_t i = 0; i < here.size(); ++i) {
            row[1 + i] = static_cast<std::uint8_t>(here[i] - above[i]);
        }
        above.swap(here);
    }
    return rows;
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

std::string encodePng(const SDL_Surface& surface) {
    if (surface.format == nullptr || surface.format->format != SDL_PIXELFORMAT_RGB888 ||
        surface.w <= 0 || surface.h <= 0) {
        return {};
    }
    const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(kFastestLevel));
    if (!compressor) return {};
    const std::vector<std::uint8_t> rows = filteredRows(surface);
    std::vector<std::uint8_t> deflated(
        libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(),
                                                      deflated.data(), deflated.size());
    if (size == 0) return {};

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(surface.w));
    putBigEndian(header, static_cast<std::uint32_t>(surface.h));
    // 8 bits a channel, RGB, deflate, adaptive filtering, no interlace.
    header.append({8, 2, 0, 0, 0});
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", deflated.data(), size);
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace engine::sdl
