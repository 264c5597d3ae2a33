/*
 * Reads a whole asset file into memory and gives the bytes to the checker its extension selects,
 * which walks the format's chunks, segments, frames or boxes. Each checker returns an empty string
 * when it finds nothing wrong, otherwise the first problem it meets. The integer readers and the
 * checksum do no bounds check, so the walkers test the remaining length before calling them. A
 * picture must also yield a positive size from the engine's own header reader.
 */
#include "game/lint_formats.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/image_info.hpp"

namespace game {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first: 0x01 0x02 gives 258. A count above 4 would shift the first bytes
// out of the result.
std::uint32_t bigEndian(const Bytes& b, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Starts at the last byte, the most significant one here: 0x44 0xac gives 0xac44, which is 44100.
std::uint32_t littleEndian(const Bytes& b, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

// False when fewer bytes are left than the text has, so it may be asked about a file of any
// length.
bool startsWith(const Bytes& b, std::size_t at, std::string_view text) {
    return at + text.size() <= b.size() &&
           std::equal(text.begin(), text.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// The CRC-32 that PNG uses, one table step per byte. The table is built on the first call; each
// entry is one byte value put through its eight bit steps beforehand.
std::uint32_t crc32(const Bytes& b, std::size_t at, std::size_t length) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = at; i < at + length; ++i) c = table[(c ^ b[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::string checkPng(const Bytes& b) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) {
        return "not a PNG";
    }
    bool header = false, data = false;
    // A chunk is 12 bytes plus its data: length, type and checksum take four each.
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const std::size_t length = bigEndian(b, at, 4);
        if (at + 12 + length > b.size()) return "a chunk runs past the end of the file";
        // The checksum covers the type and the data but not the length field, hence the start at 4
        // and the four extra bytes.
        if (crc32(b, at + 4, length + 4) != bigEndian(b, at + 8 + length, 4)) {
            return "a chunk's checksum is wrong";
        }
        if (startsWith(b, at + 4, "IHDR")) header = true;
        if (startsWith(b, at + 4, "IDAT")) data = true;
        if (startsWith(b, at + 4, "IEND")) {
            if (!header || !data) return "no image header or no image data";
            return "";
        }
        at += 12 + length;
    }
    return "no IEND chunk";
}

std::string checkJpeg(const Bytes& b) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return "not a JPEG";
    std::size_t at = 2;
    bool frame = false;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) return "a damaged marker";
        const std::uint8_t marker = b[at + 1];
        // The length counts its own two bytes but not the two of the marker, so a segment of
        // length 16 puts the next marker 18 bytes on.
        const std::size_t length = bigEndian(b, at + 2, 2);
        // Markers 0xc0 to 0xcf open a frame, except 0xc4, 0xc8 and 0xcc, which share the range but
        // are no frame headers.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
            marker != 0xcc) {
            frame = true;
        }
        if (at + 2 + length > b.size()) return "a segment runs past the end of the file";
        if (marker == 0xda) {
            if (!frame) return "no frame header before the scan";
            // The coded data ends at the last marker: the end of the image.
            if (b.size() >= 2 && b[b.size() - 2] == 0xff && b[b.size() - 1] == 0xd9) return "";
            return "no end of image";
        }
        at += 2 + length;
    }
    return "no scan";
}

std::string checkWav(const Bytes& b) {
    if (!startsWith(b, 0, "RIFF") || !startsWith(b, 8, "WAVE")) return "not a WAV";
    bool format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t length = littleEndian(b, at + 4, 4);
        if (startsWith(b, at, "fmt ")) {
            if (length < 16 || at + 8 + 16 > b.size()) return "a short format chunk";
            const std::uint32_t channels = littleEndian(b, at + 10, 2);
            const std::uint32_t rate = littleEndian(b, at + 12, 4);
            const std::uint32_t bits = littleEndian(b, at + 22, 2);
            // Offsets count from the start of the chunk, whose first 8 bytes are its name and
            // length: the coding is at 8 (1 is PCM), the channels at 10, the rate at 12, the bits
            // per sample at 22.
            if (littleEndian(b, at + 8, 2) != 1 || channels == 0 || channels > 2 || rate == 0 ||
                (bits != 8 && bits != 16)) {
                return "not 8 or 16 bit PCM in one or two channels";
            }
            format = true;
        } else if (startsWith(b, at, "data")) {
            if (!format) return "data before the format";
            if (length == 0) return "no samples";
            if (at + 8 + length > b.size()) return "the samples run past the end of the file";
            return "";
        }
        // Chunks start on even offsets, so an odd length has a padding byte after it: 5 bytes of
        // content move the walk 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    return "no data chunk";
}

// The length in bytes of the MPEG audio frame whose header is at `at`, or 0 for none.
std::size_t mp3FrameLength(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size() || b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) return 0;
    const int version = (b[at + 1] >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    const int layer = (b[at + 1] >> 1) & 3;    // 1: layer III
    const int bitrateIndex = b[at + 2] >> 4, rateIndex = (b[at + 2] >> 2) & 3;
    // Reserved values, other layers and the free bitrate (index 0) are refused. This also keeps
    // both table lookups below in range, as the tables have no entry for bitrate 15 or rate 3.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return 0;
    }
    static constexpr int kBitrates[2][15] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    static constexpr int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int rate = kRates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    const int bitrate = kBitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000;
    const int padding = (b[at + 2] >> 1) & 1;
    // For MPEG 1 at 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes after the
    // division drops the fraction, or 418 with the padding byte.
    return static_cast<std::size_t>((mpeg1 ? 144 : 72) * bitrate / rate + padding);
}

std::string checkMp3(const Bytes& b) {
    std::size_t at = 0;
    if (startsWith(b, 0, "ID3") && b.size() >= 10) {
        // The tag's size holds seven bits per byte and leaves out the 10-byte header: 0, 0, 2, 1
        // means 2 * 128 + 1 = 257, so the frames start at 267.
        at = 10 +
             ((b[6] & 0x7fu) << 21 | (b[7] & 0x7fu) << 14 | (b[8] & 0x7fu) << 7 | (b[9] & 0x7fu));
    }
    // Frame after frame to the very end, where a tag may follow: a cut file ends mid-frame.
    int frames = 0;
    while (at < b.size()) {
        if (startsWith(b, at, "TAG") && b.size() - at == 128) break;
        const std::size_t length = mp3FrameLength(b, at);
        if (length == 0) return frames == 0 ? "no MPEG audio frame" : "a damaged frame";
        if (at + length > b.size()) return "the last frame is cut short";
        at += length;
        ++frames;
    }
    return frames >= 2 ? "" : "no MPEG audio frames";
}

std::string checkMp4(const Bytes& b) {
    bool type = false, movie = false, data = false;
    for (std::size_t at = 0; at + 8 <= b.size();) {
        // A box's length may take 64 bits, more than a size on a 32-bit machine (the web's).
        std::uint64_t length = bigEndian(b, at, 4);
        if (length == 1 && at + 16 <= b.size()) {
            length = std::uint64_t{bigEndian(b, at + 8, 4)} << 32 | bigEndian(b, at + 12, 4);
        }
        // Compared with what is left rather than added to the position, so a huge 64-bit length
        // cannot wrap around. Refusing lengths below 8 keeps the walk moving forward.
        if (length < 8 || length > b.size() - at) return "a box runs past the end of the file";
        if (startsWith(b, at + 4, "ftyp")) type = true;
        if (startsWith(b, at + 4, "mdat")) data = true;
        if (startsWith(b, at + 4, "moov")) {
            movie = true;
            const auto begin = b.begin() + static_cast<std::ptrdiff_t>(at);
            const auto end = begin + static_cast<std::ptrdiff_t>(length);
            // Looks for the code anywhere in the index box's bytes instead of descending through
            // the boxes nested in it.
            const auto has = [&](std::string_view code) {
                return std::search(begin, end, code.begin(), code.end()) != end;
            };
            if (!has("avc1")) return "no H.264 video track";
            if (!has("mp4a")) return "no AAC sound track";
        }
        at += length;
    }
    if (!type || !movie || !data) return "not an MP4 with its header, index and data";
    return "";
}

std::string lowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lets a name ending in .PNG be checked like .png. The character is taken as unsigned because
    // tolower is undefined for other negative values than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::string checkAssetFile(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the test does not throw; a folder of that name counts as missing too.
    if (!std::filesystem::is_regular_file(file, error)) return "missing";
    std::ifstream in(file, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) return "unreadable";
    const std::string ext = lowerExtension(file);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        const std::string problem = ext == ".png" ? checkPng(bytes) : checkJpeg(bytes);
        if (!problem.empty()) return problem;
        const auto size = engine::readImageSize(file);
        if (!size || size->width <= 0 || size->height <= 0) return "no picture size in its header";
        return "";
    }
    if (ext == ".wav") return checkWav(bytes);
    if (ext == ".mp3") return checkMp3(bytes);
    if (ext == ".mp4") return checkMp4(bytes);
    return "not a kind of file the game reads";
}

}  // namespace game
