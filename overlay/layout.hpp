#pragma once
// Where the briefcase and its strip sit on the stage. Positions are top-left corners at scale 1,
// as pictures are placed when they are made; slots count from 1 to 5.

#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace overlay::layout {

inline constexpr int kSlots = 5;
inline constexpr double kSlotStep = 93;

inline constexpr engine::Vec2 kLeftArrow{140, 457};
inline constexpr engine::Vec2 kRightArrow{660, 457};
inline constexpr engine::Vec2 kFirstBox{190, 450};
// An item picture sits 30 right of and 20 below its box's corner: the box pictures draw their
// frame so that this is its middle.
inline constexpr engine::Vec2 kFirstItem{220, 470};
inline constexpr engine::Vec2 kClosedCase{60, 490};
inline constexpr engine::Vec2 kOpenCase{60, 460};
// The selection line's main text; its shadow is one point right and down.
inline constexpr engine::Vec2 kSelectionLine{20, 550};
// The word that says a setting is on or off sits in the top right corner, this far in from
// the stage's top and right edges.
inline constexpr double kSettingWordInset = 10;

constexpr engine::Vec2 boxAt(int slot) {
    return {kFirstBox.x + kSlotStep * (slot - 1), kFirstBox.y};
}
constexpr engine::Vec2 itemAt(int slot) {
    return {kFirstItem.x + kSlotStep * (slot - 1), kFirstItem.y};
}

inline constexpr const char* kArrowLeftImage = "Images/ArrowLeft.png";
inline constexpr const char* kArrowRightImage = "Images/ArrowRight.png";
inline constexpr const char* kBoxImage = "Images/InventoryBox.png";
inline constexpr const char* kBoxSelectedImage = "Images/InventoryBoxSelected.png";
inline constexpr const char* kClosedCaseImage = "Images/BriefCase.png";
inline constexpr const char* kOpenCaseImage = "Images/BriefCaseOpen.png";
// The readable look's band behind a caption, drawn to fit its words.
inline constexpr const char* kReadableBandImage = "Images/ReadableBand.png";
// Laid over the whole stage while the text history is open.
inline constexpr const char* kHistoryDimImage = "Images/HistoryDim.png";
// Behind the history's line under the focus.
inline constexpr const char* kHistoryFocusImage = "Images/HistoryFocus.png";

}  // namespace overlay::layout

namespace overlay {

// The strip's, the briefcase's and each item's picture.
std::vector<std::string> briefcaseAssetNames();
// Every picture the overlays show (the briefcase's, the readable band, the text history's),
// which no scene declares: the asset checks hold the generator's catalogue against it.
std::vector<std::string> assetNames();

}  // namespace overlay
