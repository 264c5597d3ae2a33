/*
 * Looks up the pit's texts in data linked into the program, and checks a text against the form
 * asked of it. Both lookups share one line book, built at the first of them. misfit() splits a
 * text at its line breaks and returns at the first rule broken, so one answer may hide further
 * faults.
 */
#include "pit/lines.hpp"

#include <algorithm>

namespace pit {

// Made from lines.tsv at build time (story/embed.cmake).
extern const char kLinesData[];
// The array is declared without a bound, so its length has to come separately.
extern const std::size_t kLinesDataSize;

namespace {

// The voice speaks from x 450: a longer line runs off the stage.
constexpr std::size_t kWidestLine = 40;

const shell::LineBook& book() {
    static const shell::LineBook lines(std::string_view(kLinesData, kLinesDataSize));
    return lines;
}

// Never returns an empty list: "" gives one empty line, and "a\n" gives "a" and "", so a closing
// break counts as a line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, and the huge count left after the subtraction makes
        // substr take all that remains.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

const std::vector<shell::LineEntry>& lineEntries() {
    return book().entries();
}

const std::string& lineFor(const std::string& key) {
    return book().lineFor(key);
}

std::string misfit(const TextForm& form, const std::string& text) {
    if (text.empty()) return "no text";
    const std::vector<std::string> lines = linesOf(text);
    if (static_cast<int>(lines.size()) != form.lines) {
        return std::to_string(lines.size()) + " lines, not " + std::to_string(form.lines);
    }
    if (form.bytes != 0 && text.size() != form.bytes) {
        return std::to_string(text.size()) + " bytes, not " + std::to_string(form.bytes);
    }
    if (form.opensInBrackets &&
        (lines[0].size() < 2 || lines[0].front() != '(' || lines[0].back() != ')')) {
        return "the first line is not in brackets";
    }
    if (lines.front().empty() || lines.back().empty()) return "an empty first or last line";
    const std::size_t empty = static_cast<std::size_t>(form.emptyLine);
    // The form counts lines from 1, so 2 means lines[1]; the bound is tested first, and a number
    // past the end is reported too.
    if (empty > 0 && (empty > lines.size() || !lines[empty - 1].empty())) {
        return "line " + std::to_string(empty) + " is not empty";
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > kWidestLine) {
            return "line " + std::to_string(i + 1) + " is wider than " +
                   std::to_string(kWidestLine) + " bytes";
        }
    }
    // The sizes count bytes: a curly quote or a tab would change them unseen.
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); })) {
        return "a character other than plain ASCII";
    }
    if (form.bare && text.find('"') != std::string::npos) return "a double quote";
    return "";
}

}  // namespace pit
