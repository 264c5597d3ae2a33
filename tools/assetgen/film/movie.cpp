#include "tools/assetgen/film/movie.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/web_film.hpp"
#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/synth/encode.hpp"

namespace assetgen::film {

namespace {

// Removes the soundtrack's scratch file however the encoding ends.
struct ScratchFile {
    std::filesystem::path path;
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

}  // namespace

void writeFilm(const std::filesystem::path& out, double seconds, const DrawFrame& draw,
               const synth::Stereo& soundtrack) {
    const ScratchFile audio{out.string() + ".soundtrack.wav"};
    synth::writeWav(audio.path, synth::toPcm(soundtrack), 2);

    // The frames are turned into the encoders' colours once, and the very same pictures go to
    // both films.
    std::vector<std::string> arguments = synth::ffmpegArguments(
        {"-f", "rawvideo", "-pix_fmt", "bgra", "-s",
         std::to_string(kWidth) + "x" + std::to_string(kHeight), "-framerate", std::to_string(kFps),
         "-i", "pipe:0", "-i", audio.path.string(), "-filter_complex",
         "[0:v]format=yuv420p,split=2[desktop][web]", "-map", "[desktop]", "-map", "1:a",
         // A fixed thread count: the encoder's choices, so its bytes, depend on it.
         "-c:v", "libx264", "-preset", "veryfast", "-crf", "23", "-threads", "2", "-c:a", "aac",
         "-b:a", "128k", "-shortest", "-movflags", "+faststart"},
        out);
    // VP9 at its fastest (real-time, speed 8) adds a third to the making of a film; at CRF 36 a
    // picture looks as the MP4's at a third of its size, which a phone fetches as it plays.
    const std::vector<std::string> web = synth::ffmpegOutput(
        {"-map",      "[web]", "-map",    "1:a",     "-c:v", "libvpx-vp9", "-deadline", "realtime",
         "-cpu-used", "8",     "-row-mt", "1",       "-crf", "36",         "-b:v",      "0",
         "-threads",  "2",     "-c:a",    "libopus", "-b:a", "96k",        "-shortest"},
        engine::webFilmFor(out.string()));
    arguments.insert(arguments.end(), web.begin(), web.end());
    synth::FfmpegPipe ffmpeg(arguments);
    paint::Canvas canvas(kWidth, kHeight);
    const int frames = static_cast<int>(std::lround(seconds * kFps));
    for (int frame = 0; frame < frames; ++frame) {
        draw(canvas, static_cast<double>(frame) / kFps, frame);
        cairo_surface_flush(canvas.surface());
        ffmpeg.write(
            cairo_image_surface_get_data(canvas.surface()),
            static_cast<std::size_t>(cairo_image_surface_get_stride(canvas.surface())) * kHeight);
    }
    ffmpeg.finish();
}

}  // namespace assetgen::film
