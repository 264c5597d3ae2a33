/*
 * Pulls pictures out of a file on demand, with the sound as a by-product. open sets up both
 * decoders and decodes the first picture; each decodeNext then asks the video decoder for a
 * picture and, when it wants input, has feedVideo read packets, passing sound packets through the
 * resampler to the sink on the way. keep times the picture and makes sure it is 4:2:0. The working
 * data lives in State, which the accessors read.
 */
#include "engine/sdl/video_decoder.hpp"

#include <cmath>
#include <vector>

#include "engine/sdl/ffmpeg_library.hpp"
#include "engine/sdl/sound_format.hpp"

namespace engine::sdl {

namespace {

std::string describe(const FfmpegLibrary& ff, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.av_strerror(code, text, sizeof text);
    return text;
}

AVCodecContext* openCodec(const FfmpegLibrary& ff, const AVStream* stream, const AVCodec* codec) {
    AVCodecContext* context = ff.avcodec_alloc_context3(codec);
    if (context == nullptr) return nullptr;
    // Two threads keep well ahead of a film's pictures; each one more holds pictures of its own,
    // and FFmpeg's own choice, one a core, costs a many-cored machine tens of megabytes.
    context->thread_count = 2;
    if (ff.avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
        ff.avcodec_open2(context, codec, nullptr) < 0) {
        // Freeing also sets the pointer to null, so a codec that fails to open is returned as
        // null.
        ff.avcodec_free_context(&context);
    }
    return context;
}

}  // namespace

struct VideoDecoder::State {
    explicit State(const FfmpegLibrary& library) : ff(library) {}

    // Declared first because the initialisers of the packet and frames below call through it.
    const FfmpegLibrary& ff;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    AVPacket* packet = ff.av_packet_alloc();
    AVFrame* frame = ff.av_frame_alloc();
    AVFrame* audioFrame = ff.av_frame_alloc();
    AVFrame* converted = ff.av_frame_alloc();  // 4:2:0 copy of a picture decoded in another form
    const AVFrame* shown = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    std::vector<std::uint8_t> sound;
    SoundSink sink;
    double timeBaseMs = 0;
    double frameMs = 1000.0 / 30;
    double firstMs = NAN;
    double timeMs = -1;
    bool demuxed = false;  // every packet read
    bool drained = false;  // the video decoder told that no more packets come

    // open may give up at any step, so members may still be null here; FFmpeg's free functions
    // accept that.
    ~State() {
        ff.sws_freeContext(scaler);
        ff.swr_free(&resampler);
        ff.av_frame_free(&converted);
        ff.av_frame_free(&audioFrame);
        ff.av_frame_free(&frame);
        ff.av_packet_free(&packet);
        ff.avcodec_free_context(&audio);
        ff.avcodec_free_context(&video);
        ff.avformat_close_input(&format);
    }

    void openSound() {
        const AVCodec* codec = nullptr;
        audioIndex = ff.av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, &codec, 0);
        if (audioIndex < 0) return;
        audio = openCodec(ff, format->streams[audioIndex], codec);
        if (audio == nullptr) {
            audioIndex = -1;
            return;
        }
        AVChannelLayout in{};
        // A track may give only its channel count, without saying which channel is which; the
        // usual layout for that count then stands in, with 1 as the least.
        if (ff.av_channel_layout_copy(&in, &audio->ch_layout) < 0 ||
            in.order == AV_CHANNEL_ORDER_UNSPEC) {
            ff.av_channel_layout_uninit(&in);
            ff.av_channel_layout_default(&in, std::max(1, audio->ch_layout.nb_channels));
        }
        AVChannelLayout out{};
        ff.av_channel_layout_default(&out, kOutputChannels);
        if (ff.swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, kOutputRate, &in,
                                   audio->sample_fmt, audio->sample_rate, 0, nullptr) < 0 ||
            ff.swr_init(resampler) < 0) {
            ff.swr_free(&resampler);
        }
        ff.av_channel_layout_uninit(&in);
        ff.av_channel_layout_uninit(&out);
    }

    void deliverSound(const AVFrame* f) {
        if (!sink || resampler == nullptr) return;
        // An upper bound, counting samples the resampler still holds from before; the sink gets
        // only the n frames really written.
        const int room = ff.swr_get_out_samples(resampler, f->nb_samples);
        if (room <= 0) return;
        sound.resize(static_cast<std::size_t>(room) * kOutputFrameBytes);
        std::uint8_t* out = sound.data();
        const int n =
            ff.swr_convert(resampler, &out, room,
                           const_cast<const std::uint8_t**>(f->extended_data), f->nb_samples);
        if (n > 0) sink(sound.data(), static_cast<std::size_t>(n) * kOutputFrameBytes);
    }

    void decodeSound(const AVPacket* p) {
        if (audio == nullptr || ff.avcodec_send_packet(audio, p) < 0) return;
        while (ff.avcodec_receive_frame(audio, audioFrame) == 0) deliverSound(audioFrame);
    }

    // Feeds the video decoder one packet; false once the file has no more.
    bool feedVideo() {
        while (!demuxed) {
            // A read error counts as the end of the file, so a truncated film stops where its data
            // does.
            if (ff.av_read_frame(format, packet) < 0) {
                demuxed = true;
                decodeSound(nullptr);
                break;
            }
            const int index = packet->stream_index;
            // Stays negative for packets of sound and other streams, which keeps the loop reading
            // until the video decoder accepts one.
            int status = -1;
            if (index == videoIndex) {
                status = ff.avcodec_send_packet(video, packet);
            } else if (index == audioIndex) {
                decodeSound(packet);
            }
            ff.av_packet_unref(packet);
            if (status == 0) return true;  // a damaged packet is passed over
        }
        // The null packet that lets the decoder give up its last pictures is sent once; a later
        // call reports the end.
        if (drained) return false;
        drained = true;
        return ff.avcodec_send_packet(video, nullptr) == 0;
    }

    bool keep(const AVFrame* f) {
        const double previous = timeMs;
        if (f->best_effort_timestamp == AV_NOPTS_VALUE) {
            // Without a timestamp the picture follows the last by one frame time: at 25 a second,
            // 80 ms is followed by 120.
            timeMs = previous < 0 ? 0 : previous + frameMs;
        } else {
            const double ms = static_cast<double>(f->best_effort_timestamp) * timeBaseMs;
            if (std::isnan(firstMs)) firstMs = ms;
            // Time starts at 0 and never runs back: timestamps of 500, 540 and 530 ms give 0, 40
            // and 40.
            timeMs = std::max(ms - firstMs, previous);
        }
        // Both formats lay out their planes alike and differ only in the range of values, so they
        // are shown without a copy.
        if (f->format == AV_PIX_FMT_YUV420P || f->format == AV_PIX_FMT_YUVJ420P) {
            shown = f;
            return true;
        }
        // converted starts at 0 x 0, so its buffer is made for the first picture that needs it and
        // again when the size changes.
        if (converted->width != f->width || converted->height != f->height) {
            ff.av_frame_unref(converted);
            converted->format = AV_PIX_FMT_YUV420P;
            converted->width = f->width;
            converted->height = f->height;
            if (ff.av_frame_get_buffer(converted, 0) < 0) return false;
        }
        // Returns the old scaler while size and format stay the same, else frees it and makes
        // another, so the result must replace it.
        scaler = ff.sws_getCachedContext(
            scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width, f->height,
            AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler == nullptr) return false;
        ff.sws_scale(scaler, f->data, f->linesize, 0, f->height, converted->data,
                     converted->linesize);
        shown = converted;
        return true;
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(const FfmpegLibrary& ff,
                                                 const std::filesystem::path& file, SoundSink sink,
                                                 std::string& error) {
    auto s = std::make_unique<State>(ff);
    s->sink = std::move(sink);
    if (s->packet == nullptr || s->frame == nullptr || s->audioFrame == nullptr ||
        s->converted == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    int status = ff.avformat_open_input(&s->format, file.c_str(), nullptr, nullptr);
    if (status >= 0) status = ff.avformat_find_stream_info(s->format, nullptr);
    if (status < 0) {
        error = describe(ff, status);
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    s->videoIndex = ff.av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s->videoIndex < 0) {
        error = "no video in the file";
        return nullptr;
    }
    AVStream* stream = s->format->streams[s->videoIndex];
    s->video = openCodec(ff, stream, codec);
    if (s->video == nullptr) {
        error = "the video does not decode";
        return nullptr;
    }
    // Milliseconds per timestamp tick: a time base of 1/90000 turns 3000 ticks into 33.3 ms.
    s->timeBaseMs = av_q2d(stream->time_base) * 1000;
    const AVRational rate = ff.av_guess_frame_rate(s->format, stream, nullptr);
    // 30000/1001 pictures a second give 33.37 ms each; an unknown rate leaves the default of
    // 1000/30.
    if (rate.num > 0 && rate.den > 0) s->frameMs = 1000.0 * rate.den / rate.num;
    // Comes before the first decodeNext, which may read past sound packets on its way to a
    // picture.
    s->openSound();

    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(std::move(s)));
    if (!decoder->decodeNext()) {
        error = "no picture in the video decodes";
        return nullptr;
    }
    return decoder;
}

bool VideoDecoder::decodeNext() {
    State& s = *state_;
    for (;;) {
        // Finished pictures are taken before more is fed, as one packet may yield none or several.
        // Only EAGAIN asks for input; another failure, the end included, stops the film.
        const int status = s.ff.avcodec_receive_frame(s.video, s.frame);
        if (status == 0) {
            if (s.keep(s.frame)) return true;
            continue;
        }
        if (status != AVERROR(EAGAIN) || !s.feedVideo()) return false;
    }
}

int VideoDecoder::width() const {
    return state_->shown != nullptr ? state_->shown->width : 0;
}
int VideoDecoder::height() const {
    return state_->shown != nullptr ? state_->shown->height : 0;
}
const std::uint8_t* VideoDecoder::plane(int index) const {
    return state_->shown->data[index];
}
int VideoDecoder::pitch(int index) const {
    return state_->shown->linesize[index];
}
double VideoDecoder::timeMs() const {
    return state_->timeMs;
}
double VideoDecoder::durationMs() const {
    return state_->frameMs;
}

}  // namespace engine::sdl
