/*
 * Builds, composes and inverts 2D affine maps, kept as the columns (a, b) and (c, d) and the
 * offset (e, f).
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Affine Affine::rotation(double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(r);
    const double sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

bool Affine::inverse(Affine& out) const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return false;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new offset is the old one put through the inverted linear part and negated: scale 2 with
    // e = 10 gives scale 0.5 with e = -5.
    out = {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
    return true;
}

}  // namespace engine
