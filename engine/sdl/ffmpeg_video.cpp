/*
 * Plays one video at a time against the clock that update() hands in. play() opens a decoder, or
 * hands the completion to the no-video wait when that fails; each update() then uploads the
 * pictures that have come due, and finish() runs the completion once the last one has had its
 * time. Sound does not pass through here picture by picture: the decoder pushes it straight into
 * the queue through the sink.
 */
#include "engine/sdl/ffmpeg_video.hpp"

#include "engine/sdl/ffmpeg_library.hpp"

namespace engine::sdl {

FfmpegVideo::FfmpegVideo(std::shared_ptr<RenderDevice> device, std::filesystem::path assets,
                         engine::Console& console, PcmQueue* sound,
                         std::vector<std::string> libraries)
    : assets_(std::move(assets)),
      console_(console),
      sound_(sound),
      libraries_(libraries.empty() ? FfmpegLibrary::files() : std::move(libraries)),
      picture_(std::move(device)) {}

FfmpegVideo::~FfmpegVideo() = default;

void FfmpegVideo::play(const std::string& path, std::function<void()> onComplete) {
    decoder_.reset();
    fallback_ = engine::NoVideo();  // a wait still under way is replaced too
    fallback_.update(now_);
    // Emptied before the new decoder can push anything, so only the replaced video's sound is
    // lost.
    if (sound_ != nullptr) sound_->clear();
    VideoDecoder::SoundSink sink;
    if (sound_ != nullptr) {
        sink = [queue = sound_](const std::uint8_t* data, std::size_t bytes) {
            queue->push(data, bytes);
        };
    }
    // Stands as the reason when ffmpeg() returns null, since open() is then never reached to set
    // its own.
    std::string error = "FFmpeg's libraries are missing";
    if (const FfmpegLibrary* ff = ffmpeg()) {
        decoder_ = VideoDecoder::open(*ff, assets_ / path, std::move(sink), error);
    }
    picturesShown_ = 0;
    if (!decoder_) {
        console_.warn("cannot play the video " + path + " (" + error + ")");
        fallback_.play(path, std::move(onComplete));
        return;
    }
    onComplete_ = std::move(onComplete);
    startMs_ = now_;
    endMs_ = 0;
    picturePending_ = true;
    // The first picture shows in the display frame that started the video.
    showDuePictures();
}

const FfmpegLibrary* FfmpegVideo::ffmpeg() {
    // A failed load is remembered, so later videos neither search for the libraries nor warn about
    // them again.
    if (!ffmpeg_ && !ffmpegMissing_) {
        std::string error;
        ffmpeg_ = FfmpegLibrary::load(libraries_, error);
        ffmpegMissing_ = !ffmpeg_;
        if (ffmpegMissing_) console_.warn("no video can be played: " + error);
    }
    return ffmpeg_.get();
}

void FfmpegVideo::update(double nowMs) {
    now_ = nowMs;
    fallback_.update(nowMs);
    if (!decoder_) return;
    showDuePictures();
    // The last picture keeps its full duration: one due at 960 ms and lasting 40 sets endMs_ to
    // 1000. The small tolerance absorbs rounding in the clock.
    if (!picturePending_ && now_ - startMs_ >= endMs_ - 1e-6) finish();
}

void FfmpegVideo::showDuePictures() {
    const double elapsed = now_ - startMs_;
    // Catches up after a slow frame: with pictures 40 ms apart, a jump from 0 to 100 ms uploads
    // those at 40 and 80 and leaves 120 pending.
    while (picturePending_ && decoder_->timeMs() <= elapsed + 1e-6) {
        upload();
        ++picturesShown_;
        endMs_ = decoder_->timeMs() + decoder_->durationMs();
        picturePending_ = decoder_->decodeNext();
    }
}

void FfmpegVideo::upload() {
    SDL_Texture* texture =
        picture_.sized(SDL_PIXELFORMAT_IYUV, decoder_->width(), decoder_->height());
    if (texture == nullptr) return;
    picture_.changed();
    SDL_UpdateYUVTexture(texture, nullptr, decoder_->plane(0), decoder_->pitch(0),
                         decoder_->plane(1), decoder_->pitch(1), decoder_->plane(2),
                         decoder_->pitch(2));
}

void FfmpegVideo::stop() {
    decoder_.reset();
    picture_.release();
    fallback_.stop();
    onComplete_ = nullptr;
    if (sound_ != nullptr) sound_->clear();
}

void FfmpegVideo::finish() {
    decoder_.reset();
    picture_.release();
    // Moved out before the call, because the completion may itself call play() and set a new
    // onComplete_.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void FfmpegVideo::draw(SDL_Renderer* renderer, const SDL_FRect& stage) {
    if (decoder_) picture_.draw(renderer, stage);
}

}  // namespace engine::sdl
