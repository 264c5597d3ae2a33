/*
 * Passes the engine's questions and wishes about streamed files to the page's Module.quarnStream.
 * A list of files crosses into JavaScript as one string with a path on each line, built by
 * pagePaths and split again there. On a page without that object everything counts as arrived,
 * nothing as failed, and the requests do nothing.
 */
#include "engine/web/file_stream.hpp"

#include <emscripten.h>

#include "engine/web_film.hpp"

namespace engine::web {

namespace {

// clang-format off
EM_JS(double, quarn_stream_arrived, (const char* paths), {
    return Module.quarnStream ? Module.quarnStream.arrived(UTF8ToString(paths).split("\n")) : 1;
});

EM_JS(void, quarn_stream_prefer, (const char* paths, int needed), {
    if (Module.quarnStream) Module.quarnStream.prefer(UTF8ToString(paths).split("\n"), needed);
});

EM_JS(int, quarn_stream_failed, (), {
    return Module.quarnStream && Module.quarnStream.failed ? 1 : 0;
});

EM_JS(void, quarn_stream_retry, (), {
    if (Module.quarnStream) Module.quarnStream.retry();
});

EM_JS(void, quarn_stream_player_waits, (int waiting), {
    if (Module.quarnStream) Module.quarnStream.playerWaits(waiting != 0);
});
// clang-format on

// The files' places in the page's file system, a line each: a film is the WebM beside the MP4
// a scene names.
std::string pagePaths(const std::vector<std::string>& files) {
    std::string paths;
    for (const std::string& file : files) {
        // The newline goes only between paths, since a trailing one would split into an extra
        // empty path: "a.png" and "b.mp4" give "assets/a.png\nassets/b.webm".
        if (!paths.empty()) paths += '\n';
        paths += "assets/";
        paths += file.ends_with(".mp4") ? engine::webFilmFor(file) : file;
    }
    return paths;
}

}  // namespace

// An empty list is answered here, because splitting an empty string in JavaScript yields one empty
// path, not none.
double PageFileStream::arrived(const std::vector<std::string>& files) const {
    if (files.empty()) return 1;
    return quarn_stream_arrived(pagePaths(files).c_str());
}

void PageFileStream::need(const std::vector<std::string>& files) {
    if (!files.empty()) quarn_stream_prefer(pagePaths(files).c_str(), 1);
}

void PageFileStream::prefer(const std::vector<std::string>& files) {
    if (!files.empty()) quarn_stream_prefer(pagePaths(files).c_str(), 0);
}

bool PageFileStream::failed() const {
    return quarn_stream_failed() != 0;
}

void PageFileStream::retry() {
    quarn_stream_retry();
}

void PageFileStream::playerWaits(bool waiting) {
    quarn_stream_player_waits(waiting ? 1 : 0);
}

}  // namespace engine::web
