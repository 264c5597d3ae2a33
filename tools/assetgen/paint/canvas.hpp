#pragma once
// A picture being drawn: a cairo image surface with its drawing context, and the two ways the
// game's pictures are written (PNG with alpha, real baseline JPEG).

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/assetgen/paint/drawn.hpp"

namespace assetgen::paint {

// The stage every full-screen picture covers.
inline constexpr double kW = 1024;
inline constexpr double kH = 600;

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    // The faces, figures, plaques and openings drawn on this canvas so far (see noteDrawn).
    const std::vector<Drawn>& drawn() const { return drawn_; }

    // Direct access to the premultiplied ARGB pixels, for the filters. Call done() after writing.
    std::uint32_t* row(int y);
    void done();

    void writePng(const std::filesystem::path& out);
    // Opaque: alpha is dropped (what is transparent comes out black).
    void writeJpeg(const std::filesystem::path& out, int quality = 90);

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::vector<Drawn> drawn_;
};

}  // namespace assetgen::paint
