#include "story/lines.hpp"

namespace story {

// Made from lines.tsv at build time (embed.cmake), so the game cannot lose its lines.
extern const char kLinesData[];
extern const std::size_t kLinesDataSize;

namespace {

const shell::LineBook& book() {
    static const shell::LineBook lines(std::string_view(kLinesData, kLinesDataSize));
    return lines;
}

}  // namespace

const std::vector<LineEntry>& lineEntries() {
    return book().entries();
}

const std::string& lineFor(const std::string& key) {
    return book().lineFor(key);
}

}  // namespace story
