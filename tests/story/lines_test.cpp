// The story's lines against the form of their rows: the writer edits lines.tsv, and this names
// every line that no longer fits.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "story/lines.hpp"
#include "story/slides.hpp"

namespace {

// A line of the talking text starts at x 200; longer lines run off the 1024-point stage.
constexpr std::size_t kWidestLine = 62;

// Measures in bytes, without the line breaks. For "ab\ncde" it sees 2, then 3, and stops when
// `start` reaches 7, past the size of 6. The last line has no break, so the search result is cut
// down to the size; an empty text gives 0.
std::size_t widestLine(const std::string& text) {
    std::size_t widest = 0, start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, end - start);
        start = end + 1;
    }
    return widest;
}

TEST(StoryLines, EveryLineKeepsTheFormOfItsRow) {
    const auto lines = story::writtenLines();
    // With no lines the loop would pass without checking anything.
    ASSERT_FALSE(lines.empty());
    for (const story::WrittenLine& line : lines) {
        SCOPED_TRACE(line.key + ": \"" + line.text + "\"");
        EXPECT_FALSE(line.text.empty()) << "no line in lines.tsv";
        // Compared as descriptions, so a failure prints the two forms in words.
        EXPECT_EQ(story::describe(story::formOf(line.text)), story::describe(line.form));
        EXPECT_LT(line.text.size(), story::kTooLongFrom);
        EXPECT_LE(widestLine(line.text), kWidestLine);
        // The bands count bytes: a curly quote or a tab would change them unseen.
        EXPECT_TRUE(std::all_of(line.text.begin(), line.text.end(),
                                [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }));
    }
}

// Catches unknown and repeated keys. A key missing from the file shows up in the test above, as an
// empty text.
TEST(StoryLines, TheFileHoldsEachLineOnceAndNothingElse) {
    std::set<std::string> wanted;
    for (const story::WrittenLine& line : story::writtenLines()) wanted.insert(line.key);
    std::map<std::string, int> seen;
    for (const story::LineEntry& entry : story::lineEntries()) {
        EXPECT_TRUE(wanted.count(entry.key))
            << "row " << entry.row << ": unknown key " << entry.key;
        // A new key starts at 0 in the map, so its first entry counts 1 and a repeat 2, which
        // fails.
        EXPECT_EQ(++seen[entry.key], 1) << "row " << entry.row << ": " << entry.key << " again";
    }
}

TEST(StoryLines, TheGameOwnTextsStandAsGiven) {
    EXPECT_EQ(story::lineFor("morningHome7"), "(Pick Icon to respond)");
    EXPECT_EQ(story::lineFor("morningHomeEnd"), "...43 minutes later...");
}

// The comment and the blank line give no entry but still count as rows, which puts "one" on row 3.
// The carriage return is dropped, and a line without a tab becomes a key with empty text.
TEST(StoryLines, ParsingTheFile) {
    const auto entries = story::parseLines(
        "# a comment\n"
        "\n"
        "one\tFirst line.\\nSecond line.\r\n"
        "two\tA \\\\ stays, \\t is kept as written\n"
        "no tab here\n"
        "last\tno newline at the end");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "one");
    EXPECT_EQ(entries[0].text, "First line.\nSecond line.");
    EXPECT_EQ(entries[0].row, 3);
    EXPECT_EQ(entries[1].text, "A \\ stays, \\t is kept as written");
    EXPECT_EQ(entries[2].key, "no tab here");
    EXPECT_EQ(entries[2].text, "");
    EXPECT_EQ(entries[3].text, "no newline at the end");
    EXPECT_EQ(story::lineFor("no such key"), "");
}

// Line breaks count towards the band: 100 + 1 + 79 is 180 bytes, the first length that is Long,
// while 179 is still Short.
TEST(StoryLines, FormsByBytes) {
    struct Case {
        std::string text;
        story::LineForm form;
    };
    const std::vector<Case> cases = {
        {std::string(179, 'a'), {1, story::Band::Short}},
        {std::string(180, 'a'), {1, story::Band::Long}},
        {"a\nb\nc", {3, story::Band::Short}},
        {std::string(100, 'a') + "\n" + std::string(79, 'b'), {2, story::Band::Long}},
    };
    for (const Case& c : cases) EXPECT_EQ(story::formOf(c.text), c.form) << c.text;
}

}  // namespace
