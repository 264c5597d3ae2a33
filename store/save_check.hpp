#pragma once
// How a save folder that only this game has written must look. Reading forgives far more (see
// store.hpp); this is for the tools that hold the game to its own writes after every step: the
// monkey, and the crash tests that kill the game while it saves.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace store {

struct SaveRules {
    // A name the game would store as its resume point.
    std::function<bool(const std::string&)> isResumePoint;
    // The song files; "NA" is allowed besides.
    std::vector<std::string> songs;
};

// What is wrong with the save folder, one line a fault; none when every save file is whole (each
// line ended by its line feed, no blank, doubled, NUL or carriage-return line), the single
// values one line each and of their kind, and the lists without doubles. Missing files are
// fine: they read as the defaults.
std::vector<std::string> saveFolderFaults(const std::filesystem::path& folder,
                                          const SaveRules& rules);

}  // namespace store
