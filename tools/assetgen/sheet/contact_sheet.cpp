/*
 * Collects a folder's PNG paths, then paints them thirty at a time onto cairo surfaces of fixed
 * size and writes each surface to its own numbered file. Listing comes first, so an empty result
 * ends the run before any drawing. Each tile is decoded, drawn and freed in turn, so only one
 * screenshot is held beside the sheet.
 */
#include "tools/assetgen/sheet/contact_sheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace assetgen::sheet {

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr double kTileWidth = 384;  // a stage of 1024 x 600 at three eighths
constexpr double kTileHeight = 225;
constexpr double kLabel = 22;
constexpr double kGap = 6;

// An unreadable folder sets ec instead of throwing, so the caller sees it as an empty list. The
// extension match is case-sensitive.
std::vector<fs::path> shotsIn(const fs::path& folder) {
    std::vector<fs::path> shots;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".png") shots.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes tile positions repeatable. It
    // compares text, so "s10" precedes "s2".
    std::sort(shots.begin(), shots.end());
    return shots;
}

void drawTile(cairo_t* cr, const fs::path& shot, double left, double top) {
    cairo_surface_t* picture = cairo_image_surface_create_from_png(shot.c_str());
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        // The smaller ratio fits the whole picture without distortion: 1024 x 600 gives 0.375 both
        // ways.
        const double scale = std::min(kTileWidth / cairo_image_surface_get_width(picture),
                                      kTileHeight / cairo_image_surface_get_height(picture));
        cairo_save(cr);
        cairo_translate(cr, left, top);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        // The filter belongs to the current source pattern, so it must be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(picture);
    // Runs even when the picture failed to load, leaving a named blank tile.
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.85);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, left + 2, top + kTileHeight + 16);
    cairo_show_text(cr, shot.stem().c_str());
}

}  // namespace

bool makeContactSheets(const fs::path& shots, const fs::path& outStem) {
    const std::vector<fs::path> all = shotsIn(shots);
    if (all.empty()) {
        std::cerr << "assetgen: no PNG in " << shots.string() << '\n';
        return false;
    }
    const int perSheet = kColumns * kRows;
    const int width = static_cast<int>(kColumns * (kTileWidth + kGap) + kGap);
    const int height = static_cast<int>(kRows * (kTileHeight + kLabel + kGap) + kGap);
    for (std::size_t first = 0, sheet = 1; first < all.size(); first += perSheet, ++sheet) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
        cairo_paint(cr);
        for (std::size_t i = first; i < std::min(all.size(), first + perSheet); ++i) {
            // Cell 7 is column 2, row 1, so its corner is at 786, 259.
            const int cell = static_cast<int>(i - first);
            drawTile(cr, all[i], kGap + (cell % kColumns) * (kTileWidth + kGap),
                     kGap + (cell / kColumns) * (kTileHeight + kLabel + kGap));
        }
        cairo_destroy(cr);
        const fs::path out = outStem.string() + "-" + std::to_string(sheet) + ".png";
        const bool written =
            cairo_surface_write_to_png(surface, out.c_str()) == CAIRO_STATUS_SUCCESS;
        // Freed before the check so that both outcomes release it. Sheets already written stay on
        // disk after a failure.
        cairo_surface_destroy(surface);
        if (!written) {
            std::cerr << "assetgen: cannot write " << out.string() << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace assetgen::sheet
