/*
 * Keeps a list of distinct items and a five-slot window onto it. Adding, removing and clearing
 * change the list but leave start_ alone; paging moves it one item at a time.
 */
#include "overlay/item_window.hpp"

#include <algorithm>

#include "overlay/layout.hpp"

namespace overlay {

bool ItemWindow::holds(const std::string& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

bool ItemWindow::add(const std::string& item) {
    if (item.empty() || holds(item)) return false;
    items_.push_back(item);
    return true;
}

std::optional<int> ItemWindow::remove(const std::string& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return std::nullopt;
    const int position = static_cast<int>(it - items_.begin()) + 1;
    items_.erase(it);
    return position;
}

void ItemWindow::clear() {
    items_.clear();
}

std::optional<std::string> ItemWindow::itemInSlot(int slot) const {
    if (slot < 1 || slot > layout::kSlots) return std::nullopt;
    // Slot and start_ both count from 1, hence the 2: with start_ 3, slot 2 gives index 3, the
    // fourth item.
    const int index = start_ + slot - 2;
    if (index < 0 || index >= count()) return std::nullopt;
    return items_[static_cast<std::size_t>(index)];
}

void ItemWindow::pageLeft() {
    start_ = std::max(1, start_ - 1);
}

// With 7 items start_ stops at 3; with five or fewer it never moves.
void ItemWindow::pageRight() {
    // A window left beyond the last full one (after a removal) is not pulled back by this.
    if (start_ + 1 <= count() - (layout::kSlots - 1)) ++start_;
}

}  // namespace overlay
