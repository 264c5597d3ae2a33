#pragma once
// A hotspot: a rectangle of the stage tested against the point where a touch began, its bounds
// strict and each side open unless given. It is written as the bounds are compared:
// "278 < x < 663 and y < 331" is {.left = 278, .right = 663, .bottom = 331}.
//
// No engine here: the asset generator includes the rooms' regions too, so that each picture draws
// its door, path or person inside the numbers the game tests.

#include <limits>

namespace rooms {

inline constexpr double kOpen = std::numeric_limits<double>::infinity();

struct Region {
    double left = -kOpen;
    double top = -kOpen;
    double right = kOpen;
    double bottom = kOpen;

    constexpr bool operator==(const Region&) const = default;
    constexpr bool contains(double x, double y) const {
        return x > left && x < right && y > top && y < bottom;
    }
    // The stage's part of it, for painting: open sides stop at the stage's edges.
    constexpr double leftOnStage() const { return left < 0 ? 0 : left; }
    constexpr double topOnStage() const { return top < 0 ? 0 : top; }
    constexpr double rightOnStage(double stageWidth) const {
        return right > stageWidth ? stageWidth : right;
    }
    constexpr double bottomOnStage(double stageHeight) const {
        return bottom > stageHeight ? stageHeight : bottom;
    }
};

// Every point of the stage.
inline constexpr Region kWholeStage{};

}  // namespace rooms
