#pragma once
// The options of the `quarn` program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/extra_command.hpp"

namespace shell {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool verbose = false;
    bool listScenes = false;
    bool lint = false;
    bool restorePrevious = false;
    std::optional<std::filesystem::path> saveDir;
    std::optional<std::filesystem::path> assets;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> monkey;  // random events to play, checking the game after each
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> shots;
    std::optional<std::filesystem::path> record;  // write the session as a robot script here
    std::string scene;                            // start here instead of the start menu
    std::string extraCommand;  // the option of the extra command to run instead of the game
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // one line; empty when the command line is good
};

// `args` without the program's name; `extras` are the modules' own commands.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<ExtraCommand>& extras);
std::string usage(const std::vector<ExtraCommand>& extras);

// A key of the game, as --help and the README's table tell a player: the keys, the gamepad's
// buttons that do the same (empty: none) and what they do.
struct PlayerKey {
    const char* keys;
    const char* pad;
    const char* does;
};
const std::vector<PlayerKey>& playerKeys();
// The README's table row of a key: "| keys | pad | does |".
std::string readmeRow(const PlayerKey& key);
std::string version();  // "quarn 0.1.0"

// The assets folder: --assets, else the first that exists of `assets` next to the program,
// the installed data folder and the build's own; the build's own when none exists.
std::filesystem::path findAssets(const Options& options);
// Why `assets` cannot be the game's assets folder (it holds none of the sound bank's effects,
// which every start loads first), in one line; empty when it can.
std::string assetsProblem(const std::filesystem::path& assets);

}  // namespace shell
