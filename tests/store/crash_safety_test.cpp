// A save interrupted at any instant (the process killed mid-write) leaves either the old file or
// the new one, never a torn or empty one.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "store/store.hpp"
#include "temp_folder.hpp"

namespace store {
namespace {

constexpr int kKills = 300;

// Runs `writeForever` in a child process, kills it after a random short while, and checks the
// save folder with `check` after each kill.
void killMidWrite(const std::function<void(Store&)>& writeForever,
                  const std::function<void(const std::filesystem::path&)>& check) {
    testing::TempFolder folder;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    for (int i = 0; i < kKills; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Console console;
            Store store(folder.path(), console);
            writeForever(store);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        check(folder.path());
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(CrashSafety, RewrittenFileIsAlwaysOldOrNew) {
    // Large enough that many kills land inside a write.
    const std::vector<std::string> a(20000, "PuzzleA"), b(30000, "shovel");
    std::string textA, textB;
    for (const auto& item : a) textA += item + "\n";
    for (const auto& item : b) textB += item + "\n";

    bool first = true;
    killMidWrite(
        [&](Store& store) {
            for (;;) {
                store.saveInventory(a);
                store.saveInventory(b);
            }
        },
        [&](const std::filesystem::path& folder) {
            const auto file = folder / kInventoryFile;
            if (first && !std::filesystem::exists(file)) return;  // killed before the first save
            first = false;
            const std::string content = testing::readFile(file);
            EXPECT_TRUE(content == textA || content == textB)
                << "torn inventory file of " << content.size() << " bytes";
        });
}

TEST(CrashSafety, AppendedVariablesAreNeverTorn) {
    killMidWrite(
        [](Store& store) {
            for (int n = 0;; ++n) store.addVariable("MapAPiece" + std::to_string(n));
        },
        [](const std::filesystem::path& folder) {
            const auto file = folder / kVariablesFile;
            if (!std::filesystem::exists(file)) return;
            // Every run adds the same names in the same order, so the file is always a whole
            // prefix of that list.
            const std::string content = testing::readFile(file);
            std::string expected;
            for (int n = 0; expected.size() < content.size(); ++n) {
                expected += "MapAPiece" + std::to_string(n) + "\n";
            }
            EXPECT_EQ(content, expected);
        });
}

}  // namespace
}  // namespace store
