#pragma once
// Writing sounds to files: WAV by our own hand, MP3 (and, for the films, everything else) by the
// ffmpeg program, fed through a pipe.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::synth {

// Interleaved 16-bit samples, clipped at full scale.
std::vector<std::int16_t> toPcm(const Mono& sound);
std::vector<std::int16_t> toPcm(const Stereo& sound);

void writeWav(const std::filesystem::path& out, const std::vector<std::int16_t>& pcm, int channels);
void writeMp3(const std::filesystem::path& out, const std::vector<std::int16_t>& pcm, int channels,
              int kbps);

// An ffmpeg process reading its input from our end of a socket. Throws std::runtime_error when
// ffmpeg cannot be started, stops reading, or fails.
class FfmpegPipe {
  public:
    explicit FfmpegPipe(const std::vector<std::string>& arguments);  // without "ffmpeg" itself
    ~FfmpegPipe();
    FfmpegPipe(const FfmpegPipe&) = delete;
    FfmpegPipe& operator=(const FfmpegPipe&) = delete;

    void write(const void* data, std::size_t bytes);
    // Ends the input and waits for ffmpeg to finish.
    void finish();

  private:
    int socket_ = -1;
    int pid_ = -1;
};

// ffmpeg's arguments for one encoding: quiet, then `options`, then `out`, written so that every
// run gives the same bytes.
std::vector<std::string> ffmpegArguments(const std::vector<std::string>& options,
                                         const std::filesystem::path& out);
// One more output of the same run, after ffmpegArguments: its own `options`, then `out`, as
// reproducible.
std::vector<std::string> ffmpegOutput(const std::vector<std::string>& options,
                                      const std::filesystem::path& out);

}  // namespace assetgen::synth
