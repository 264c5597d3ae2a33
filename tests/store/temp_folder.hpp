#pragma once
// A save folder of the tests' own, and whole files read and written as bytes.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/temp_folder.hpp"

namespace store::testing {

using engine::testing::TempFolder;

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace store::testing
