// The save writer: saves written one at a time in the order they were handed over, the newest of
// a file in place of one still waiting, every one awaited by whoever reads it, and every one
// written before the writer ends.

#include "store/save_writer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace store {
namespace {

using Mode = SaveWriter::Mode;
using Written = std::vector<std::string>;

// What the saves wrote, in the order they wrote it, from whichever thread.
class Log {
  public:
    // A save that writes `what` once `gate` opens (at once without one), after `delay`.
    SaveWriter::Save save(std::string what, std::chrono::milliseconds delay = {},
                          std::shared_future<void> gate = {}) {
        return [this, what, delay, gate] {
            if (gate.valid()) gate.wait();
            std::this_thread::sleep_for(delay);
            const std::lock_guard lock(mutex_);
            written_.push_back(what);
            return std::vector<Notice>{};
        };
    }
    Written written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

  private:
    std::mutex mutex_;
    Written written_;
};

constexpr std::chrono::milliseconds kSlow{20};

TEST(SaveWriter, WritesInTheOrderHandedOverAndTheNewestOfAFileReplacesOneWaiting) {
    Log log;
    std::promise<void> open;
    SaveWriter writer(Mode::Beside);
    // The rest wait behind the song until the gate opens.
    writer.hand("song", log.save("forest.mp3", {}, open.get_future().share()));
    writer.hand("location", log.save("PathA"));
    writer.hand("facts", log.save("MazeA"));
    writer.hand("location", log.save("PathB"));  // after the fact: never ahead of it
    open.set_value();
    writer.awaitAll();
    EXPECT_EQ(log.written(), (Written{"forest.mp3", "MazeA", "PathB"}));
}

TEST(SaveWriter, AReaderWaitsForTheSavesOfItsFileAndTheEndWritesEveryOne) {
    Log log;
    {
        SaveWriter writer(Mode::Beside);
        writer.hand("location", log.save("PathA", kSlow));
        writer.await("location");
        EXPECT_EQ(log.written(), Written{"PathA"});

        writer.hand("location", log.save("PathB", kSlow));
        writer.hand("song", [] {
            std::this_thread::sleep_for(kSlow);
            return std::vector<Notice>{{"unwritable", "quarn: the game cannot be saved"}};
        });
        writer.awaitAll();
        EXPECT_EQ(log.written(), (Written{"PathA", "PathB"}));
        const std::vector<Notice> met = writer.takeNotices();
        ASSERT_EQ(met.size(), 1u);
        EXPECT_EQ(met[0].key, "unwritable");
        EXPECT_TRUE(writer.takeNotices().empty());

        writer.hand("location", log.save("PathC", kSlow));
        writer.hand("items", log.save("shovel", kSlow));
    }
    EXPECT_EQ(log.written(), (Written{"PathA", "PathB", "PathC", "shovel"}));
}

TEST(SaveWriter, InlineWritesEachSaveAsItIsHandedOver) {
    SaveWriter writer(Mode::Inline);
    std::thread::id wroteOn;
    writer.hand("location", [&] {
        wroteOn = std::this_thread::get_id();
        return std::vector<Notice>{{"k", "said"}};
    });
    EXPECT_EQ(wroteOn, std::this_thread::get_id());
    EXPECT_EQ(writer.takeNotices().size(), 1u);
}

}  // namespace
}  // namespace store
