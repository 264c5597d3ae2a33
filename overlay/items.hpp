#pragma once
// The items the player can hold: their pictures and what the briefcase says when one is chosen.

#include <optional>
#include <string>
#include <vector>

namespace overlay {

inline constexpr const char* kPuzzleA = "PuzzleA";    // the first map piece
inline constexpr const char* kPuzzleAs = "PuzzleAs";  // the map pieces found so far

struct ItemInfo {
    std::string name;
    std::string message;  // shown on the selection line; "" for the map pieces
    std::string place;    // its slot's short name, for the keyboard focus and the voice
};

const std::vector<ItemInfo>& knownItems();

// "Objects/<item>.png"
std::string itemPicture(const std::string& item);
// The selection line's text for a chosen item; "" for none or an item without a message.
std::string selectionMessage(const std::string& item);
// The short name of the slot that holds `item` ("the shovel"), or of an empty one.
std::string slotName(const std::optional<std::string>& item);
// The map pieces are not selected: choosing them opens the map jigsaw.
bool opensMapJigsaw(const std::string& item);

}  // namespace overlay
