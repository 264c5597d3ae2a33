#pragma once
// The pit's own text (pit/lines.tsv, built into the game): the voice's paragraphs, William's
// answers and the left pool's plaque claim, each held to the form its scene gives it.

#include <cstddef>
#include <string>
#include <vector>

#include "shell/core/line_book.hpp"

namespace pit {

const std::vector<shell::LineEntry>& lineEntries();
// The text of `key`, or "" when the file has none.
const std::string& lineFor(const std::string& key);

// The left pool's plaque claims what the right one's denies; the plaque quotes it.
inline constexpr const char* kLeftPoolClaim = "PitE.leftClaim";

struct TextForm {
    int lines = 1;
    std::size_t bytes = 0;         // the exact size, line breaks counted; 0 for any
    bool opensInBrackets = false;  // the first line, in brackets, says who is heard
    int emptyLine = 0;             // this line (from 1) is empty; 0 for none
    bool bare = false;             // no double quotes: the plaque puts its own round it
};

// What is wrong with `text` for `form`, or "" when it fits.
std::string misfit(const TextForm& form, const std::string& text);

struct WrittenText {
    std::string key;
    TextForm form;
};
// Every text the pit shows from its lines file.
std::vector<WrittenText> writtenTexts();

}  // namespace pit
