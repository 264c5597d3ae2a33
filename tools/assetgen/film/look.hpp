#pragma once
// The films' look, the stills' look made cheap enough for every frame: the same cold grade
// that spares the accent red, mist drifting across, a vignette and grain that moves like film.
// What costs (the mist's noise, the vignette, the grain) is worked out once per film.

#include <cstdint>
#include <vector>

#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/filters.hpp"

namespace assetgen::film {

class FilmLook {
  public:
    FilmLook(const paint::Look& look, const paint::Mist& mist, std::uint32_t seed);
    ~FilmLook();
    FilmLook(const FilmLook&) = delete;
    FilmLook& operator=(const FilmLook&) = delete;

    // Lays the mist over the frame, drifted sideways by `drift` pixels (up to a third of the
    // width), then grades it; `frame` picks the grain.
    void apply(paint::Canvas& canvas, double drift, int frame) const;

  private:
    paint::Look look_;
    cairo_surface_t* mist_;
    std::vector<std::uint16_t> shade_;  // the vignette, per pixel, 256 = untouched
    std::vector<std::int8_t> grain_;    // a tile of grain, larger than a frame, read at an offset
    std::uint8_t curve_[3][256];        // tint and contrast, per channel (b, g, r)
    int desaturate_;                    // 0..256
};

}  // namespace assetgen::film
