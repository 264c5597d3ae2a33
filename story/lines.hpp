#pragma once
// The story's lines, read from the lines file that is built into the game (story/lines.tsv).

#include <string>
#include <string_view>
#include <vector>

namespace story {

struct LineEntry {
    std::string key;
    std::string text;  // with its line breaks
    int row = 0;       // where it stands in the file, from 1
};

// One entry per row of "key<TAB>line"; blank rows and rows starting with '#' are skipped.
// "\n" in a line is a line break and "\\" a backslash. A row without a tab is kept with the
// whole row as its key, so that it shows up as an unknown key rather than vanishing.
std::vector<LineEntry> parseLines(std::string_view data);

// The lines built into the game.
const std::vector<LineEntry>& lineEntries();
// The line of `key` (the first if the file has it twice), or "" when it has none.
const std::string& lineFor(const std::string& key);

}  // namespace story
