#pragma once
// The maze's written lines (maze/lines.tsv, built into the game): the quizzes' explanations.

#include <string>

#include "shell/core/line_book.hpp"

namespace maze {

const shell::LineBook& lines();
// The line of `key`, or "" when the file has none.
const std::string& lineFor(const std::string& key);

}  // namespace maze
