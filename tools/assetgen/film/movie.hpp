#pragma once
// Writing a film: frames drawn one by one with cairo and piped to ffmpeg as raw pixels, with
// the soundtrack beside them, into an H.264 MP4 with an AAC track.

#include <filesystem>
#include <functional>

#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::film {

// Draws the frame at `t` seconds, index `frame`, onto a canvas that still holds the last frame.
using DrawFrame = std::function<void(paint::Canvas& canvas, double t, int frame)>;

void writeFilm(const std::filesystem::path& out, double seconds, const DrawFrame& draw,
               const synth::Stereo& soundtrack);

}  // namespace assetgen::film
