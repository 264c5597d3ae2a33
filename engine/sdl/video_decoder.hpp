#pragma once
// Reads a video file with FFmpeg one picture at a time, as 4:2:0 planes, and hands its sound
// track on as it goes, converted to the audio device's format.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine::sdl {

struct FfmpegLibrary;

class VideoDecoder {
  public:
    using SoundSink = std::function<void(const std::uint8_t* data, std::size_t bytes)>;

    // Null, with `error` set, when the file does not open or has no video that decodes. The
    // first picture is decoded already. The sound track goes to `sink` as the file is read, in
    // the device's format (sound_format.hpp); an empty sink drops it. `ff` outlives the decoder.
    static std::unique_ptr<VideoDecoder> open(const FfmpegLibrary& ff,
                                              const std::filesystem::path& file, SoundSink sink,
                                              std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;

    // Decodes the next picture. False at the end of the video, or where the rest will not
    // decode (a truncated file ends where its pictures end).
    bool decodeNext();
    // The last picture decoded: plane 0 is Y, 1 is U, 2 is V; good until the next decodeNext.
    const std::uint8_t* plane(int index) const;
    int pitch(int index) const;
    // When the picture is due, from the first one, and how long it stays.
    double timeMs() const;
    double durationMs() const;

  private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine::sdl
