#pragma once
// FFmpeg's functions as the video decoder calls them, found when the first video is wanted: the
// libraries and the codec tree behind them (dozens of libraries) cost a start-up nothing, and a
// machine without them plays every cut-scene as the no-video wait.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/shared_libraries.hpp"

namespace engine::sdl {

// Every FFmpeg function the game calls, once.
#define QUARN_FFMPEG_FUNCTIONS(X)                                                             \
    X(av_strerror)                                                                            \
    X(av_log_set_level)                                                                       \
    X(av_packet_alloc)                                                                        \
    X(av_packet_free)                                                                         \
    X(av_packet_unref)                                                                        \
    X(av_frame_alloc)                                                                         \
    X(av_frame_free)                                                                          \
    X(av_frame_unref)                                                                         \
    X(av_frame_get_buffer)                                                                    \
    X(av_channel_layout_copy) X(av_channel_layout_default) X(av_channel_layout_uninit)        \
        X(av_find_best_stream) X(av_read_frame) X(av_guess_frame_rate) X(avformat_open_input) \
            X(avformat_find_stream_info) X(avformat_close_input) X(avcodec_alloc_context3)    \
                X(avcodec_free_context) X(avcodec_parameters_to_context) X(avcodec_open2)     \
                    X(avcodec_send_packet) X(avcodec_receive_frame) X(sws_getCachedContext)   \
                        X(sws_scale) X(sws_freeContext) X(swr_alloc_set_opts2) X(swr_init)    \
                            X(swr_free) X(swr_get_out_samples) X(swr_convert)

struct FfmpegLibrary {
#define QUARN_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    QUARN_FFMPEG_FUNCTIONS(QUARN_FFMPEG_POINTER)
#undef QUARN_FFMPEG_POINTER

    // The libraries this build was made against, by soname.
    static std::vector<std::string> files();
    // Null, with `error` set, when a library or a function is missing.
    static std::unique_ptr<FfmpegLibrary> load(const std::vector<std::string>& files,
                                               std::string& error);

  private:
    SharedLibraries libraries_;
};

}  // namespace engine::sdl
