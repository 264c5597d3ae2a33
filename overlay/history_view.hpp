#pragma once
// The text history on screen: the lines of a TextHistory over a dimmed stage, newest at the
// bottom, one of them under a focus that the keys move and a touch puts on a line. It lies on top
// of the overlay layer and takes every touch while it is open, so none reaches the briefcase or
// the scene below. It moves nothing by tweens: the game beneath is held while it is open.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "overlay/text_history.hpp"
#include "overlay/text_pair.hpp"

namespace overlay {

inline constexpr const char* kHistoryTitle = "Text history";
inline constexpr const char* kHistoryHint =
    "Up, Down: choose a line    Page Up, Escape: back to the game";
inline constexpr const char* kHistoryEmpty = "Nothing has been said yet.";

// What the history says of the two settings, in its top right corner.
struct HistoryStatus {
    bool voice = false;
    bool readable = false;
};

class HistoryView {
  public:
    HistoryView(engine::Engine& engine, const TextHistory& history);
    ~HistoryView();
    HistoryView(const HistoryView&) = delete;
    HistoryView& operator=(const HistoryView&) = delete;

    // Opens on the newest line.
    void open(HistoryStatus status);
    void close();
    bool isOpen() const { return layer_.get() != nullptr; }

    // Moves the focus by `step` lines, older below zero; false (nothing moved) past either end.
    bool move(int step);
    // The line under the focus ("" when there is none).
    std::string focusedLine() const;
    // Draws it all again: the settings changed.
    void refresh(HistoryStatus status);

    // Hears the line under the focus whenever the focus lands on one.
    void setFocusListener(std::function<void(const std::string&)> listener) {
        focusHeard_ = std::move(listener);
    }

  private:
    struct Entry {
        std::size_t line;
        std::unique_ptr<TextPair> pair;
        double top, bottom;
    };

    void draw();
    void clearWords();
    void focus(std::size_t line);
    bool touched(const engine::TouchEvent& event);

    engine::Engine& engine_;
    const TextHistory& history_;
    HistoryStatus status_;
    engine::Watched<engine::Group> layer_;
    std::vector<std::unique_ptr<TextPair>> labels_;
    std::vector<Entry> entries_;
    std::size_t focused_ = 0;
    std::size_t bottom_ = 0;  // the newest line drawn
    std::function<void(const std::string&)> focusHeard_;
};

}  // namespace overlay
