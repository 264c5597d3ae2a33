/*
 * Keeps the latest 60 lines, dropping the oldest; only back-to-back repeats are skipped.
 */
#include "overlay/text_history.hpp"

namespace overlay {

void TextHistory::heard(const std::string& words) {
    if (words.empty() || (!lines_.empty() && lines_.back() == words)) return;
    lines_.push_back(words);
    if (lines_.size() > kKept) lines_.pop_front();
}

}  // namespace overlay
