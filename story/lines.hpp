#pragma once
// The story's lines, read from the lines file that is built into the game (story/lines.tsv).

#include <string>
#include <vector>

#include "shell/core/line_book.hpp"

namespace story {

using shell::LineEntry;
using shell::parseLines;

// The lines built into the game.
const std::vector<LineEntry>& lineEntries();
// The line of `key` (the first if the file has it twice), or "" when it has none.
const std::string& lineFor(const std::string& key);

}  // namespace story
