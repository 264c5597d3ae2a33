#include "engine/sdl/ffmpeg_library.hpp"

namespace engine::sdl {

namespace {

std::string soname(const char* library, int major) {
    return std::string("lib") + library + ".so." + std::to_string(major);
}

}  // namespace

std::vector<std::string> FfmpegLibrary::files() {
    return {soname("avutil", LIBAVUTIL_VERSION_MAJOR), soname("avcodec", LIBAVCODEC_VERSION_MAJOR),
            soname("avformat", LIBAVFORMAT_VERSION_MAJOR),
            soname("swscale", LIBSWSCALE_VERSION_MAJOR),
            soname("swresample", LIBSWRESAMPLE_VERSION_MAJOR)};
}

std::unique_ptr<FfmpegLibrary> FfmpegLibrary::load(const std::vector<std::string>& files,
                                                   std::string& error) {
    auto library = std::make_unique<FfmpegLibrary>();
    // Never unmapped: what FFmpeg keeps in its own globals stays reachable to the end, as it
    // would be had the program been linked with it (and the leak checker agrees).
    if (!library->libraries_.open(files, SharedLibraries::Unmap::Never, error)) return nullptr;
#define QUARN_FFMPEG_BIND(name) \
    if (!library->libraries_.bind(library->name, #name, error)) return nullptr;
    QUARN_FFMPEG_FUNCTIONS(QUARN_FFMPEG_BIND)
#undef QUARN_FFMPEG_BIND
    // A file that will not decode is reported once, by us, not line by line by FFmpeg.
    library->av_log_set_level(AV_LOG_FATAL);
    return library;
}

}  // namespace engine::sdl
