#include "engine/image_info.hpp"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

std::optional<Size> pngSize(std::istream& in) {
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (h[static_cast<std::size_t>(i)] != kSignature[i]) return std::nullopt;
    }
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
    const auto w = bigEndian(&h[16], 4);
    const auto hh = bigEndian(&h[20], 4);
    if (w == 0 || hh == 0 || w > 65535 || hh > 65535) return std::nullopt;
    return Size{static_cast<double>(w), static_cast<double>(hh)};
}

std::optional<Size> jpegSize(std::istream& in) {
    unsigned char marker[2];
    if (!in.read(reinterpret_cast<char*>(marker), 2) || marker[0] != 0xFF || marker[1] != 0xD8) {
        return std::nullopt;
    }
    // Walk the segments up to the first start-of-frame.
    for (int guard = 0; guard < 1000; ++guard) {
        int c = in.get();
        while (c == 0xFF) c = in.get();
        if (c == EOF) return std::nullopt;
        const int type = c;
        if (type == 0xD8 || (type >= 0xD0 && type <= 0xD7) || type == 0x01) continue;
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return std::nullopt;
        const auto length = bigEndian(len, 2);
        if (length < 2) return std::nullopt;
        const bool startOfFrame =
            type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (startOfFrame) {
            unsigned char sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return std::nullopt;
            const auto h = bigEndian(&sof[1], 2);
            const auto w = bigEndian(&sof[3], 2);
            if (w == 0 || h == 0) return std::nullopt;
            return Size{static_cast<double>(w), static_cast<double>(h)};
        }
        in.seekg(static_cast<std::streamoff>(length - 2), std::ios::cur);
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> readImageSize(const std::filesystem::path& file) {
    // Only a file is read: a FIFO would be waited on for ever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const int first = in.peek();
    if (first == 0x89) return pngSize(in);
    if (first == 0xFF) return jpegSize(in);
    return std::nullopt;
}

}  // namespace engine
