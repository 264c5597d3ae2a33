#pragma once
// The one writer of a save folder's files. The game hands a save over and goes on while it is
// written beside it, on a thread of the writer's own, so that the disk's flushes never hold up a
// frame. Saves are written one at a time, in the order they were handed over; a save of a file
// that is still waiting is dropped for a newer one of that file, which then waits at the end of
// the line. So after any write, and after a crash at any point, the folder holds the files as
// the game held them at one moment of its past: never a file ahead of one handed over before it.
// Whoever reads a file waits for it first. A build without threads (the web page) writes each
// save as it is handed over.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace store {

// A line for the console that a save met, said once a run under its key.
struct Notice {
    std::string key;
    std::string line;
    // The file whose save this left unwritten (it holds what it held before), or "".
    std::string unsaved = {};
};

class SaveWriter {
  public:
    // The whole write of one file; it runs on the writer's thread, so it touches nothing but
    // the disk and what it holds itself, and says what it met in its notices.
    using Save = std::function<std::vector<Notice>()>;
    enum class Mode { Beside, Inline };
#ifdef __EMSCRIPTEN__
    static constexpr Mode kThisBuild = Mode::Inline;
#else
    static constexpr Mode kThisBuild = Mode::Beside;
#endif

    explicit SaveWriter(Mode mode = kThisBuild) : mode_(mode) {}
    // Every save handed over is written first.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // `save` writes `file`; it replaces a save of that file still waiting.
    void hand(const std::string& file, Save save);
    // Returns once no save of `file` waits or is being written.
    void await(const std::string& file);
    // Returns once every save handed over is written.
    void awaitAll();
    // What the saves written since the last call met.
    std::vector<Notice> takeNotices();

  private:
    struct Waiting {
        std::string file;
        Save save;
    };
    void run();
    bool busyWith(const std::string& file) const;

    Mode mode_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Waiting> waiting_;
    std::string writing_;  // the file being written, "" between saves
    bool stopping_ = false;
    std::vector<Notice> notices_;
    std::thread thread_;  // started with the first save
};

}  // namespace store
