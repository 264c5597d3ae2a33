#pragma once
// The maze's written lines (maze/lines.tsv, built into the game): the quizzes' explanations.

#include <string>

#include "story/lines.hpp"

namespace maze {

const story::LineBook& lines();
// The line of `key`, or "" when the file has none.
const std::string& lineFor(const std::string& key);

}  // namespace maze
