#include "tools/assetgen/paint/canvas.hpp"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen::paint {

namespace {

// libjpeg's default error handler exits the process, and a C++ exception must not unwind through
// its C frames: ours jumps back to the one place that set the jump, with the library's message.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void escapeFromJpeg(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Encodes `rgb` (three bytes a pixel, row after row) into `file`. No object with a destructor
// lives in this frame, so the jump skips nothing; returns false with `errors.message` set.
bool compressJpeg(std::FILE* file, const JSAMPLE* rgb, int width, int height, int quality,
                  JpegErrors& errors) {
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escapeFromJpeg;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {const_cast<JSAMPLE*>(rgb) +
                            static_cast<std::size_t>(info.next_scanline) * width * 3};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // The destructor does not run for a constructor that throws.
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot make a " + std::to_string(width) + " x " +
                                 std::to_string(height) + " picture");
    }
    cairo_surface_set_user_data(surface_, drawnKey(), &drawn_, nullptr);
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
    std::vector<JSAMPLE> rgb(static_cast<std::size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* pixels = row(y);
        JSAMPLE* line = &rgb[static_cast<std::size_t>(y) * width_ * 3];
        for (int x = 0; x < width_; ++x) {
            // Premultiplied, so a partly transparent pixel is already darkened towards black.
            line[3 * x + 0] = static_cast<JSAMPLE>((pixels[x] >> 16) & 0xff);
            line[3 * x + 1] = static_cast<JSAMPLE>((pixels[x] >> 8) & 0xff);
            line[3 * x + 2] = static_cast<JSAMPLE>(pixels[x] & 0xff);
        }
    }
    std::FILE* file = std::fopen(out.c_str(), "wb");
    if (!file) {
        throw std::runtime_error("cannot write " + out.string());
    }
    JpegErrors errors{};
    const bool encoded = compressJpeg(file, rgb.data(), width_, height_, quality, errors);
    // A full disk shows only in the stream's error flag or when it is closed.
    const bool written = !std::ferror(file);
    const bool closed = std::fclose(file) == 0;
    if (!encoded) {
        throw std::runtime_error("JPEG encoding failed: " + std::string(errors.message));
    }
    if (!written || !closed) {
        throw std::runtime_error("cannot write " + out.string());
    }
}

}  // namespace assetgen::paint
