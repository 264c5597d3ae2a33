#pragma once
// The items held, in the order they were added, and the window of five of them the strip shows.
// Window positions and slots count from 1.

#include <optional>
#include <string>
#include <vector>

namespace overlay {

class ItemWindow {
  public:
    const std::vector<std::string>& items() const { return items_; }
    int start() const { return start_; }
    int count() const { return static_cast<int>(items_.size()); }

    bool holds(const std::string& item) const;
    // Appends an item not yet held (an empty name or one already held is left out); true when
    // it was added.
    bool add(const std::string& item);
    // Removes the first occurrence; its list position (from 1), or nothing when not held.
    std::optional<int> remove(const std::string& item);
    void clear();

    // The item shown in `slot`, if any.
    std::optional<std::string> itemInSlot(int slot) const;
    // The slot of the item at the end of the list (may lie outside 1 to 5).
    int lastSlot() const { return count() - start_ + 1; }
    bool canPageLeft() const { return start_ != 1; }
    bool canPageRight() const { return lastSlot() >= 6; }
    // One step left, not below 1; one step right, not beyond the last full window.
    void pageLeft();
    void pageRight();
    void rewind() { start_ = 1; }

  private:
    std::vector<std::string> items_;
    int start_ = 1;
};

}  // namespace overlay
