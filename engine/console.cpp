#include <iostream>

#include "engine/interfaces.hpp"

namespace engine {

void Console::diagnostic(const std::string& line) const {
    if (verbose_) std::cout << line << '\n';
}

void Console::warn(const std::string& line) const {
    std::cerr << line << '\n';
}

}  // namespace engine
