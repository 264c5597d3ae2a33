#include "engine/sdl/shot_writer.hpp"

#include <utility>

#include "engine/atomic_file.hpp"

namespace engine::sdl {

namespace {

// The PNG is made in memory and written whole, through a temporary file renamed into place: a
// full disk leaves no file rather than a torn one. Only a file is ever replaced, never a device,
// and only in a folder that is there. "" when written.
std::string savePng(PngEncoder& encoder, const SDL_Surface& picture,
                    const std::filesystem::path& file) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(file, ec).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        return "not a file";
    }
    const auto folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) return "no folder " + folder.string();
    const std::string& png = encoder.encode(picture);
    if (png.empty()) return "the picture cannot be encoded";
    // Never torn, but not worth waiting on the disk for.
    return writeAtomically(file, png, nullptr, Flush::No).value_or("");
}

}  // namespace

ShotWriter::~ShotWriter() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ShotWriter::write(SurfacePtr picture, std::filesystem::path file) {
#ifdef __EMSCRIPTEN__
    // A web page has no threads: the picture is written before the game goes on.
    if (const std::string error = savePng(png_, *picture, file); !error.empty()) {
        failures_.push_back(file.string() + ": " + error);
    }
#else
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    changed_.wait(lock, [this] { return waiting_.size() < kMostWaiting; });
    waiting_.push_back({std::move(picture), std::move(file)});
    changed_.notify_all();
#endif
}

SurfacePtr ShotWriter::picture(int width, int height) {
    {
        std::unique_lock lock(mutex_);
        while (!spare_.empty()) {
            SurfacePtr kept = std::move(spare_.back());
            spare_.pop_back();
            if (kept->w == width && kept->h == height) return kept;
        }
    }
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

std::vector<std::string> ShotWriter::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    return std::exchange(failures_, {});
}

void ShotWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, with everything written
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        changed_.notify_all();  // room for the next picture
        const std::string error = savePng(png_, *job.picture, job.file);
        lock.lock();
        if (spare_.size() < kMostWaiting) spare_.push_back(std::move(job.picture));
        writing_ = false;
        if (!error.empty()) failures_.push_back(job.file.string() + ": " + error);
        changed_.notify_all();
    }
}

}  // namespace engine::sdl
