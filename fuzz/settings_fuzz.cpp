// The settings file holding whatever bytes: read as the defaults or as what it says, and a
// setting changed reads back after the next start.

#include <cstdint>
#include <fstream>

#include "engine/testing/temp_folder.hpp"
#include "fuzz_check.hpp"
#include "shell/session/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::testing::TempFolder folder("quarn-fuzz-settings");
    static engine::Console console(false);
    std::ofstream(folder / shell::kSettingsFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    shell::Settings settings(folder.path(), console);
    const bool voice = settings.voice();
    settings.setVoice(!voice);
    fuzz::check(shell::Settings(folder.path(), console).voice() == !voice,
                "a changed setting reads back");
    return 0;
}
