/*
 * Splits the text into rows, keeps those with content as entries in file order, and indexes them
 * by key for lineFor.
 */
#include "shell/core/line_book.hpp"

namespace shell {

namespace {

std::string unescape(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Any other backslash, a trailing one included, stays as it is. Two backslashes and an n
        // give one backslash and an n, since the pair is consumed together.
        if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == 'n' || raw[i + 1] == '\\')) {
            text += raw[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            text += raw[i];
        }
    }
    return text;
}

}  // namespace

std::vector<LineEntry> parseLines(std::string_view data) {
    std::vector<LineEntry> entries;
    int row = 0;
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
        // Counted before blank and '#' rows are skipped, so the number matches the file.
        ++row;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            entries.push_back({std::string(line), "", row});
        } else {
            // Only the first tab splits the row; later tabs stay in the text.
            entries.push_back(
                {std::string(line.substr(0, tab)), unescape(line.substr(tab + 1)), row});
        }
    }
    return entries;
}

LineBook::LineBook(std::string_view data) : entries_(parseLines(data)) {
    // emplace leaves an existing key alone, which is why the first duplicate wins.
    for (const LineEntry& entry : entries_) byKey_.emplace(entry.key, entry.text);
}

const std::string& LineBook::lineFor(const std::string& key) const {
    static const std::string none;
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? none : found->second;
}

}  // namespace shell
