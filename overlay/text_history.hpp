#pragma once
// The last lines the game showed the player to read (captions, plaques, the choice line, the
// briefcase's messages), oldest first, for the text history. Kept for the session only: a new
// launch starts with none.

#include <cstddef>
#include <deque>
#include <string>

namespace overlay {

class TextHistory {
  public:
    static constexpr std::size_t kKept = 60;

    // A text as it is shown. Nothing shown ("") and the same words again (a room visited twice
    // in a row, a message repeated) add no line.
    void heard(const std::string& words);
    const std::deque<std::string>& lines() const { return lines_; }

  private:
    std::deque<std::string> lines_;
};

}  // namespace overlay
