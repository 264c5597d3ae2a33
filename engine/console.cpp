#include <iostream>

#include "engine/interfaces.hpp"

namespace engine {

void Console::diagnostic(const std::string& line) const {
    if (verbose_) std::cout << line << '\n';
}

void Console::warn(const std::string& line) const {
    // A write that failed once (stderr full, or a file past its size limit) leaves the stream
    // failed, and a failed stream writes nothing more: every warning gets its own try.
    std::cerr.clear();
    std::cerr << line << '\n';
}

}  // namespace engine
