#pragma once

namespace pit {

// What the pit's scenes that come out of the dark lie on (the planks, the pools) and the last
// death shows.
inline constexpr const char* kBlackFrame = "Images/BlackFrame.jpg";

}  // namespace pit
