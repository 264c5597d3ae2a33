#pragma once

#include <array>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle given by its top-left corner and size.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

// Four corners in order around a shape: a rectangle as the stage sees it after scale and rotation.
struct Quad {
    std::array<Vec2, 4> corners;
    bool operator==(const Quad&) const = default;

    static Quad of(const Rect& r) {
        return {
            {{{r.left, r.top}, {r.right(), r.top}, {r.right(), r.bottom()}, {r.left, r.bottom()}}}};
    }
};

// A 2D affine map: (x, y) -> (a x + c y + e, b x + d y + f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on a y-down stage.
    static Affine rotation(double degrees);

    Affine operator*(const Affine& rhs) const;  // this after rhs
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // False when the map is singular (a zero scale); `out` is then left alone.
    bool inverse(Affine& out) const;
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
