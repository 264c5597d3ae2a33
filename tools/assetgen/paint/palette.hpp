#pragma once
// The game's few colours: a cold, desaturated night, bone-white for words, and one accent, a dried
// blood red, kept for the few things that must catch the eye.

namespace assetgen::paint {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Towards `other` by t (0 = this, 1 = other).
    Colour mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
                a + (other.a - a) * t};
    }
    Colour scaled(double k) const { return {r * k, g * k, b * k, a}; }
};

inline constexpr Colour kInk{0.035, 0.035, 0.045};
inline constexpr Colour kBone{0.86, 0.83, 0.75};
inline constexpr Colour kAsh{0.45, 0.46, 0.47};
inline constexpr Colour kFog{0.62, 0.65, 0.66};
inline constexpr Colour kAccent{0.56, 0.07, 0.05};
// The pit's two ladders, in its room and in the film of the fall from the blue one.
inline constexpr Colour kRedLadderPaint{0.66, 0.07, 0.05};
inline constexpr Colour kBlueLadderPaint{0.1, 0.24, 0.66};

}  // namespace assetgen::paint
