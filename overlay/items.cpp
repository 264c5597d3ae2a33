/*
 * Answers questions about items from one fixed table, searched by exact name. Callers pass a plain
 * name and get a picture path, a message or a short spoken name; a name without a row is not an
 * error, and each lookup has its own fallback. The asset list is built from the same table, so a
 * new row adds its picture there too.
 */
#include "overlay/items.hpp"

#include <algorithm>

#include "overlay/layout.hpp"

namespace overlay {

const std::vector<ItemInfo>& knownItems() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<ItemInfo> items = {
        {kPuzzleA, "", "the map piece"},
        {kPuzzleAs, "", "the map pieces"},
        {"MapComplete", "Map selected", "the map"},
        {"shovel", "Shovel selected", "the shovel"},
        {"screwDriver", "Screwdriver selected", "the screwdriver"},
        {"I_PitKeyA", "Key selected", "the key"},
    };
    return items;
}

std::string itemPicture(const std::string& item) {
    return "Objects/" + item + ".png";
}

std::string selectionMessage(const std::string& item) {
    const auto& items = knownItems();
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemInfo& info) { return info.name == item; });
    // An unknown name gives the same empty text as a map piece.
    return it != items.end() ? it->message : std::string();
}

std::string slotName(const std::optional<std::string>& item) {
    if (!item) return "an empty slot";
    const auto& items = knownItems();
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemInfo& info) { return info.name == *item; });
    // An item without a row is called by its raw name.
    return it != items.end() ? it->place : *item;
}

bool opensMapJigsaw(const std::string& item) {
    return item == kPuzzleA || item == kPuzzleAs;
}

std::vector<std::string> assetNames() {
    std::vector<std::string> names = {
        layout::kArrowLeftImage,   layout::kArrowRightImage, layout::kBoxImage,
        layout::kBoxSelectedImage, layout::kClosedCaseImage, layout::kOpenCaseImage,
    };
    for (const ItemInfo& item : knownItems()) names.push_back(itemPicture(item.name));
    return names;
}

}  // namespace overlay
