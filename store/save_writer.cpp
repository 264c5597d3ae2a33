/*
 * Runs saves one after another on a background thread, or directly in hand when the mode is
 * Inline. One mutex guards the queue, the name being written and the notices, and is released
 * while a save runs. One condition variable serves both directions: it wakes run for new work, and
 * await and awaitAll when a save is done.
 */
#include "store/save_writer.hpp"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>

namespace store {

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or run could miss the notification between its test and its sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::hand(const std::string& file, Save save) {
    std::unique_lock lock(mutex_);
    if (mode_ == Mode::Beside && !thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // Nothing has been queued yet, so writing directly from here on keeps the order.
            mode_ = Mode::Inline;  // no thread to be had: the game waits, but it saves
        }
    }
    if (mode_ == Mode::Inline) {
        lock.unlock();
        std::vector<Notice> met = save();
        lock.lock();
        notices_.insert(notices_.end(), std::make_move_iterator(met.begin()),
                        std::make_move_iterator(met.end()));
        return;
    }
    // With song A being written and B waiting, handing over C drops B; A has already left the
    // queue.
    const auto older = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const Waiting& waiting) { return waiting.file == file; });
    if (older != waiting_.end()) waiting_.erase(older);
    waiting_.push_back({file, std::move(save)});
    changed_.notify_all();
}

bool SaveWriter::busyWith(const std::string& file) const {
    return writing_ == file ||
           std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Waiting& waiting) { return waiting.file == file; });
}

void SaveWriter::await(const std::string& file) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !busyWith(file); });
}

void SaveWriter::awaitAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && writing_.empty(); });
}

std::vector<Notice> SaveWriter::takeNotices() {
    const std::lock_guard lock(mutex_);
    return std::exchange(notices_, {});
}

void SaveWriter::run() {
    // Signals are the game's own thread's to answer; a write is never cut by one.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, with every save written
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        // Named before the lock is released, so await sees no gap between queue and write.
        writing_ = next.file;
        lock.unlock();
        std::vector<Notice> met = next.save();
        lock.lock();
        // Stored before writing_ is cleared, so whoever returns from await can already take them.
        notices_.insert(notices_.end(), std::make_move_iterator(met.begin()),
                        std::make_move_iterator(met.end()));
        writing_.clear();
        changed_.notify_all();
    }
}

}  // namespace store
