#pragma once
// The story's lines, read from the lines file that is built into the game (story/lines.tsv), and
// the reading of any such file.

#include <map>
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

// A lines file built into the game (story/embed.cmake): its entries and the line of each key.
class LineBook {
  public:
    explicit LineBook(std::string_view data);
    const std::vector<LineEntry>& entries() const { return entries_; }
    // The line of `key` (the first if the file has it twice), or "" when it has none.
    const std::string& lineFor(const std::string& key) const;

  private:
    std::vector<LineEntry> entries_;
    std::map<std::string, std::string> byKey_;
};

// The story's lines.
const std::vector<LineEntry>& lineEntries();
const std::string& lineFor(const std::string& key);

}  // namespace story
