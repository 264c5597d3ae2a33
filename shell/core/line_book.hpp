#pragma once
// A lines file, "key<TAB>line" a row, as the writers keep the game's story text: the story's
// and the pit's are each built into the game (story/embed.cmake) and read through one of these.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct LineEntry {
    std::string key;
    std::string text;  // with its line breaks
    int row = 0;       // where it stands in the file, from 1
};

// One entry per row of "key<TAB>line"; blank rows and rows starting with '#' are skipped.
// "\n" in a line is a line break and "\\" a backslash. A row without a tab is kept with the
// whole row as its key, so that it shows up as an unknown key rather than vanishing.
std::vector<LineEntry> parseLines(std::string_view data);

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

}  // namespace shell
