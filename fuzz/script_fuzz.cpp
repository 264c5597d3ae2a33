// A robot script of whatever bytes, run on the whole game: every line is a command, a comment or
// a failure with its line number; none crashes the game, and a go-to the game's scenes never
// declared is a finding.

#include <cstdint>
#include <string>

#include "fuzz_check.hpp"
#include "program/testing/game_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static shell::testing::GameHarness game;
    game.gotoScene("StartMenu");
    const shell::ScriptResult result =
        game.run(std::string(reinterpret_cast<const char*>(data), size));
    fuzz::check(result.passed || result.line >= 1, "a failure names its line");
    return 0;
}
