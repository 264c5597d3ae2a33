#pragma once
// Writing a film: frames drawn one by one with cairo and piped to ffmpeg as raw pixels, with
// the soundtrack beside them, into an H.264 MP4 with an AAC track for the desktop and, from the
// same frames in the same run, a VP9 WebM with an Opus track for browsers.

#include <filesystem>
#include <functional>

#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::film {

// Draws the frame at `t` seconds, index `frame`, onto a canvas that still holds the last frame.
using DrawFrame = std::function<void(paint::Canvas& canvas, double t, int frame)>;

// Writes `out` (.mp4) and the same film beside it as .webm (engine/web_film.hpp).
void writeFilm(const std::filesystem::path& out, double seconds, const DrawFrame& draw,
               const synth::Stereo& soundtrack);

}  // namespace assetgen::film
