#pragma once
// The names of the butterflies' frame images, which the scenes load and the generator makes:
// "Butterflies/Monarch_00003.png", the frame number written with five digits.

#include <string>
#include <vector>

namespace trail {

inline constexpr const char* kMonarch = "Monarch";
inline constexpr const char* kMoneyButterfly = "MoneyButterfly";
inline constexpr const char* kHandButterfly = "HandButterfly";

inline std::string butterflyFrame(const std::string& kind, int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return "Butterflies/" + kind + "_" + digits + ".png";
}

// The frames in the order they are played, each image once, from 0.
inline std::vector<std::string> butterflyFrames(const std::string& kind, int images) {
    std::vector<std::string> frames;
    for (int n = 0; n < images; ++n) frames.push_back(butterflyFrame(kind, n));
    return frames;
}

}  // namespace trail
