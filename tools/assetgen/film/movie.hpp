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

// Where one run writes a film: the desktop's MP4 and the browsers' WebM (engine/web_film.hpp),
// each left empty when it is not to be written. The web build alone wants the WebM.
struct FilmFiles {
    std::filesystem::path mp4;
    std::filesystem::path webm;
};

// Writes the films `files` names, at least one, from the same frames.
void writeFilm(const FilmFiles& files, double seconds, const DrawFrame& draw,
               const synth::Stereo& soundtrack);

}  // namespace assetgen::film
