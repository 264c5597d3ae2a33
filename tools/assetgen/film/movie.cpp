#include "tools/assetgen/film/movie.hpp"

extern "C" {
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

struct Output {
    std::vector<std::string> options;
    std::filesystem::path file;
};

// "[film0]", "[film1]": the frames the filter graph hands each output.
std::string pictures(std::size_t output) {
    return "[film" + std::to_string(output) + "]";
}

// Each film's encoder, reading its pictures and the soundtrack: its options are part of what its
// bytes are.
std::vector<Output> outputsFor(const FilmFiles& files) {
    std::vector<Output> outputs;
    if (!files.mp4.empty()) {
        // A fixed thread count: the encoder's choices, so its bytes, depend on it.
        outputs.push_back({{"-map", pictures(outputs.size()), "-map", "1:a", "-c:v", "libx264",
                            "-preset", "veryfast", "-crf", "23", "-threads", "2", "-c:a", "aac",
                            "-b:a", "128k", "-shortest", "-movflags", "+faststart"},
                           files.mp4});
    }
    if (!files.webm.empty()) {
        // VP9 at its fastest (real-time, speed 8); at CRF 36 a picture looks as the MP4's at a
        // third of its size, which a phone fetches as it plays.
        outputs.push_back({{"-map",      pictures(outputs.size()),
                            "-map",      "1:a",
                            "-c:v",      "libvpx-vp9",
                            "-deadline", "realtime",
                            "-cpu-used", "8",
                            "-row-mt",   "1",
                            "-crf",      "36",
                            "-b:v",      "0",
                            "-threads",  "2",
                            "-c:a",      "libopus",
                            "-b:a",      "96k",
                            "-shortest"},
                           files.webm});
    }
    return outputs;
}

// Turns the canvas's pixels into the encoders' colours (planar YUV 4:2:0) with the very scaler,
// and its settings, that ffmpeg would put in front of them: the same pictures, at less than half
// the bytes through the socket.
class ToEncoderColours {
  public:
    ToEncoderColours()
        : scaler_(sws_getContext(kWidth, kHeight, AV_PIX_FMT_BGRA, kWidth, kHeight,
                                 AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr),
                  sws_freeContext),
          picture_(kPlane + 2 * kChroma) {
        if (!scaler_) throw std::runtime_error("writeFilm: no scaler for the film's colours");
    }

    const std::vector<unsigned char>& convert(paint::Canvas& canvas) {
        cairo_surface_flush(canvas.surface());
        const std::uint8_t* source[1] = {cairo_image_surface_get_data(canvas.surface())};
        const int sourceStride[1] = {cairo_image_surface_get_stride(canvas.surface())};
        std::uint8_t* planes[3] = {picture_.data(), picture_.data() + kPlane,
                                   picture_.data() + kPlane + kChroma};
        const int strides[3] = {kWidth, kWidth / 2, kWidth / 2};
        sws_scale(scaler_.get(), source, sourceStride, 0, kHeight, planes, strides);
        return picture_;
    }

  private:
    static constexpr std::size_t kPlane = static_cast<std::size_t>(kWidth) * kHeight;
    static constexpr std::size_t kChroma = kPlane / 4;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler_;
    std::vector<unsigned char> picture_;
};

}  // namespace

void writeFilm(const FilmFiles& files, double seconds, const DrawFrame& draw,
               const synth::Stereo& soundtrack) {
    const std::vector<Output> outputs = outputsFor(files);
    if (outputs.empty()) throw std::invalid_argument("writeFilm: no film to write");
    const ScratchFile audio{outputs.front().file.string() + ".soundtrack.wav"};
    synth::writeWav(audio.path, synth::toPcm(soundtrack), 2);

    // The frames come in the encoders' colours, and the very same pictures go to every film of
    // the run.
    std::string graph = "[0:v]format=yuv420p";
    if (outputs.size() > 1) graph += ",split=" + std::to_string(outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) graph += pictures(i);
    // Raw pictures in the encoders' colours, tagged with the range ffmpeg's own scaler gives
    // them: the WebM records it.
    std::vector<std::string> first = {"-f",
                                      "rawvideo",
                                      "-pix_fmt",
                                      "yuv420p",
                                      "-color_range",
                                      "tv",
                                      "-s",
                                      std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                      "-framerate",
                                      std::to_string(kFps),
                                      "-i",
                                      "pipe:0",
                                      "-i",
                                      audio.path.string(),
                                      "-filter_complex",
                                      graph};
    first.insert(first.end(), outputs.front().options.begin(), outputs.front().options.end());
    std::vector<std::string> arguments = synth::ffmpegArguments(first, outputs.front().file);
    for (std::size_t i = 1; i < outputs.size(); ++i) {
        const std::vector<std::string> more =
            synth::ffmpegOutput(outputs[i].options, outputs[i].file);
        arguments.insert(arguments.end(), more.begin(), more.end());
    }
    synth::FfmpegPipe ffmpeg(arguments);
    paint::Canvas canvas(kWidth, kHeight);
    ToEncoderColours colours;
    const int frames = static_cast<int>(std::lround(seconds * kFps));
    for (int frame = 0; frame < frames; ++frame) {
        draw(canvas, static_cast<double>(frame) / kFps, frame);
        const std::vector<unsigned char>& picture = colours.convert(canvas);
        ffmpeg.write(picture.data(), picture.size());
    }
    ffmpeg.finish();
}

}  // namespace assetgen::film
