#include "engine/image_info.hpp"

#include <cstdint>
#include <string>

#include "engine/atomic_file.hpp"

namespace engine {

namespace {

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// What a walk through the first bytes of a file found: the size, a file that is no picture of
// ours, or a header running past the bytes read.
struct Walk {
    std::optional<Size> size;
    bool wantsMore = false;
};

Walk pngSize(const unsigned char* h, std::size_t count) {
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
    if (count < 24) return {};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (h[i] != kSignature[i]) return {};
    }
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return {};
    const auto w = bigEndian(&h[16], 4);
    const auto hh = bigEndian(&h[20], 4);
    if (w == 0 || hh == 0 || w > 65535 || hh > 65535) return {};
    return {Size{static_cast<double>(w), static_cast<double>(hh)}};
}

Walk jpegSize(const unsigned char* bytes, std::size_t count) {
    if (count < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return {};
    const Walk more{std::nullopt, true};
    std::size_t at = 2;
    // Walk the segments up to the first start-of-frame.
    for (int guard = 0; guard < 1000; ++guard) {
        while (at < count && bytes[at] == 0xFF) ++at;
        if (at >= count) return more;
        const int type = bytes[at++];
        if (type == 0xD8 || (type >= 0xD0 && type <= 0xD7) || type == 0x01) continue;
        if (at + 2 > count) return more;
        const auto length = bigEndian(&bytes[at], 2);
        if (length < 2) return {};
        const bool startOfFrame =
            type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (startOfFrame) {
            if (at + 7 > count) return more;
            const auto h = bigEndian(&bytes[at + 3], 2);
            const auto w = bigEndian(&bytes[at + 5], 2);
            if (w == 0 || h == 0) return {};
            return {Size{static_cast<double>(w), static_cast<double>(h)}};
        }
        at += length;
    }
    return {};
}

Walk walkHeader(const unsigned char* bytes, std::size_t count) {
    if (count == 0) return {};
    if (bytes[0] == 0x89) return pngSize(bytes, count);
    if (bytes[0] == 0xFF) return jpegSize(bytes, count);
    return {};
}

}  // namespace

std::optional<Size> imageSizeOf(const unsigned char* bytes, std::size_t count) {
    return walkHeader(bytes, count).size;
}

std::optional<Size> readImageSize(const std::filesystem::path& file) {
    // The header of a picture of the game's is in its first few hundred bytes; segments of
    // metadata before a JPEG's frame may push it further, read then in larger pieces.
    constexpr std::size_t kFirstRead = 4096, kLongestHeader = 16 * 1024 * 1024;
    for (std::size_t cap = kFirstRead; cap <= kLongestHeader; cap *= 16) {
        // Only a regular file is read: a FIFO would be waited on for ever.
        const std::optional<std::string> head = readCapped(file, cap, false);
        if (!head || head->empty()) return std::nullopt;
        const Walk walk =
            walkHeader(reinterpret_cast<const unsigned char*>(head->data()), head->size());
        if (!walk.wantsMore || head->size() < cap) return walk.size;
    }
    return std::nullopt;
}

}  // namespace engine
