// A saved game and a previous one whose files hold whatever bytes (the input cut into ten
// pieces at the byte 0x1f): restoring the previous game swaps the two folders' files whole, and
// restoring again swaps them back.

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "engine/atomic_file.hpp"
#include "engine/testing/temp_folder.hpp"
#include "fuzz_check.hpp"
#include "store/store.hpp"

namespace {

namespace fs = std::filesystem;

using Files = std::array<std::optional<std::string>, 10>;

// The five files of the game, then the five of the previous one; a piece "-" is no file.
Files piecesOf(const std::string& input) {
    Files files;
    std::size_t start = 0;
    for (std::size_t i = 0; i < files.size() && start <= input.size(); ++i) {
        const std::size_t end = std::min(input.find('\x1f', start), input.size());
        const std::string piece = input.substr(start, end - start);
        if (piece != "-") files[i] = piece;
        start = end + 1;
    }
    return files;
}

fs::path pathOf(const fs::path& folder, std::size_t i) {
    const fs::path in = i < 5 ? folder : folder / "previous";
    return in / store::kSaveFiles[i % 5];
}

Files readBack(const fs::path& folder) {
    Files files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i] = engine::readCapped(pathOf(folder, i), store::kMaxReadBytes, false);
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::testing::TempFolder folder("quarn-fuzz-previous");
    static engine::Console console(false);
    for (const char* sub : {"", "previous"}) {
        for (const char* name : store::kSaveFiles) fs::remove(folder.path() / sub / name);
    }
    fs::create_directories(folder / "previous");
    const Files files = piecesOf(std::string(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i]) std::ofstream(pathOf(folder.path(), i), std::ios::binary) << *files[i];
    }
    const Files before = readBack(folder.path());

    store::Store store(folder.path(), console);
    if (store.restorePrevious()) return 0;  // nothing to restore: nothing may have changed
    Files swapped = before;
    for (std::size_t i = 0; i < 5; ++i) std::swap(swapped[i], swapped[i + 5]);
    const Files after = readBack(folder.path());
    for (std::size_t i = 0; i < 5; ++i) {
        // A missing file of the previous game comes back empty or missing: both read alike.
        fuzz::check(after[i].value_or("") == swapped[i].value_or(""),
                    "the previous game's files are the game's after a restore");
    }
    fuzz::check(!store.restorePrevious(), "a restored game can be swapped back");
    const Files back = readBack(folder.path());
    for (std::size_t i = 0; i < 5; ++i) {
        fuzz::check(back[i].value_or("") == before[i].value_or(""),
                    "restoring twice gives the game back as it was");
    }
    return 0;
}
