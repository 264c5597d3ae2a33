#include "story/lines.hpp"

#include <map>

namespace story {

// Made from lines.tsv at build time (embed.cmake), so the game cannot lose its lines.
extern const char kLinesData[];
extern const std::size_t kLinesDataSize;

namespace {

std::string unescape(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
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
        ++row;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            entries.push_back({std::string(line), "", row});
        } else {
            entries.push_back(
                {std::string(line.substr(0, tab)), unescape(line.substr(tab + 1)), row});
        }
    }
    return entries;
}

const std::vector<LineEntry>& lineEntries() {
    static const std::vector<LineEntry> entries =
        parseLines(std::string_view(kLinesData, kLinesDataSize));
    return entries;
}

const std::string& lineFor(const std::string& key) {
    static const std::map<std::string, std::string> byKey = [] {
        std::map<std::string, std::string> map;
        for (const LineEntry& entry : lineEntries()) map.emplace(entry.key, entry.text);
        return map;
    }();
    static const std::string none;
    const auto found = byKey.find(key);
    return found == byKey.end() ? none : found->second;
}

}  // namespace story
