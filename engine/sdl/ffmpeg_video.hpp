#pragma once
// Video through FFmpeg: full-screen above everything, once, no controls, its sound heard. The
// pictures follow the game clock, so a headless run plays a video as fast as it runs. A file
// that is missing or does not decode takes the no-video path: it completes 1500 ms later; so
// does every video where FFmpeg's libraries are missing, which are loaded with the first video.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/doubles/no_video.hpp"
#include "engine/interfaces.hpp"
#include "engine/sdl/film_picture.hpp"
#include "engine/sdl/pcm_queue.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/video_decoder.hpp"

namespace engine::sdl {

struct FfmpegLibrary;

class FfmpegVideo : public engine::Video, public ScreenLayer {
  public:
    // `sound` takes the video's sound track; null plays it silent. `libraries` are FFmpeg's, by
    // soname; none given, those this build was made against.
    FfmpegVideo(std::shared_ptr<RenderDevice> device, std::filesystem::path assets,
                engine::Console& console, PcmQueue* sound, std::vector<std::string> libraries = {});
    ~FfmpegVideo() override;
    FfmpegVideo(const FfmpegVideo&) = delete;
    FfmpegVideo& operator=(const FfmpegVideo&) = delete;

    bool canPlayVideo() const override { return true; }
    // A new video replaces one still playing, whose completion then never comes.
    void play(const std::string& path, std::function<void()> onComplete) override;
    bool isPlaying() const override { return decoder_ != nullptr || fallback_.isPlaying(); }
    void stop() override;
    void update(double nowMs) override;

    void draw(SDL_Renderer* renderer, const SDL_FRect& stage) override;
    std::uint64_t revision() const override { return picture_.revision(); }
    bool shows() const override { return decoder_ != nullptr && picture_.shows(); }

    // Pictures shown of the video playing now, or of the last one.
    int picturesShown() const { return picturesShown_; }

  private:
    void showDuePictures();
    void upload();
    void finish();
    // FFmpeg, loaded on the first call; null (reported once) when it cannot be.
    const FfmpegLibrary* ffmpeg();

    std::filesystem::path assets_;
    engine::Console& console_;
    PcmQueue* sound_;
    engine::NoVideo fallback_;
    std::vector<std::string> libraries_;
    std::unique_ptr<FfmpegLibrary> ffmpeg_;  // outlives the decoder
    bool ffmpegMissing_ = false;
    std::unique_ptr<VideoDecoder> decoder_;
    std::function<void()> onComplete_;
    FilmPicture picture_;
    bool picturePending_ = false;  // decoded, not yet due
    double now_ = 0;
    double startMs_ = 0;
    double endMs_ = 0;
    int picturesShown_ = 0;
};

}  // namespace engine::sdl
