/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "engine/testing/temp_folder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace engine::testing {

TempFolder::TempFolder(const std::string& prefix) {
    // mkdtemp replaces the X's in place, so path_ is taken from the pattern only after the call.
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
