#include "maze/lines.hpp"

namespace maze {

// Made from lines.tsv at build time (story/embed.cmake).
extern const char kLinesData[];
extern const std::size_t kLinesDataSize;

const shell::LineBook& lines() {
    static const shell::LineBook book(std::string_view(kLinesData, kLinesDataSize));
    return book;
}

const std::string& lineFor(const std::string& key) {
    return lines().lineFor(key);
}

}  // namespace maze
