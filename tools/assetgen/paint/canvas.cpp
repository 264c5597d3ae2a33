#include "tools/assetgen/paint/canvas.hpp"

#include <jpeglib.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen::paint {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + " x " +
                                 std::to_string(height) + " picture");
    }
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::uint32_t* Canvas::row(int y) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(stride) * y);
}

void Canvas::done() {
    cairo_surface_mark_dirty(surface_);
}

void Canvas::writePng(const std::filesystem::path& out) {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, out.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + out.string());
    }
}

void Canvas::writeJpeg(const std::filesystem::path& out, int quality) {
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(out.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot write " + out.string());
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    // libjpeg's default error handler exits the process; ours throws instead.
    errors.error_exit = [](j_common_ptr) { throw std::runtime_error("JPEG encoding failed"); };
    jpeg_create_compress(&info);
    try {
        jpeg_stdio_dest(&info, file.get());
        info.image_width = static_cast<JDIMENSION>(width_);
        info.image_height = static_cast<JDIMENSION>(height_);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        std::vector<JSAMPLE> line(static_cast<std::size_t>(width_) * 3);
        for (int y = 0; y < height_; ++y) {
            const std::uint32_t* pixels = row(y);
            for (int x = 0; x < width_; ++x) {
                // Premultiplied, so a partly transparent pixel is already darkened towards black.
                line[3 * x + 0] = static_cast<JSAMPLE>((pixels[x] >> 16) & 0xff);
                line[3 * x + 1] = static_cast<JSAMPLE>((pixels[x] >> 8) & 0xff);
                line[3 * x + 2] = static_cast<JSAMPLE>(pixels[x] & 0xff);
            }
            JSAMPROW rows[1] = {line.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
    } catch (...) {
        jpeg_destroy_compress(&info);
        throw;
    }
    jpeg_destroy_compress(&info);
}

}  // namespace assetgen::paint
