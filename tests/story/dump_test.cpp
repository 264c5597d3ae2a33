// `quarn --dump-slides`: every slide on one tab-separated line that a tool can split and read
// back.

#include <gtest/gtest.h>

#include <sstream>

#include "story/lines.hpp"
#include "story/slides.hpp"
#include "story/story.hpp"

namespace {

// Keeps empty fields, so n separators give n + 1 fields: "a\t\tb" gives "a", "" and "b", and a
// closing line break gives an empty last row. Both tests cut the dump into rows and the rows into
// fields with it, and rely on that count.
std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(by, start)) != std::string::npos; start = end + 1) {
        fields.push_back(line.substr(start, end - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

// The reading a tool makes of the line's field.
std::string unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The pair is consumed together, so an escaped backslash followed by n reads as a
        // backslash and an n, not as a line break. A lone backslash at the end is kept.
        if (field[i] == '\\' && i + 1 < field.size()) {
            ++i;
            text += field[i] == 'n' ? '\n' : field[i];
        } else {
            text += field[i];
        }
    }
    return text;
}

TEST(DumpSlides, EverySlideIsOneLineOfFiveFieldsThatReadsBackAsItsLine) {
    std::ostringstream out;
    EXPECT_EQ(story::dumpSlides(out), 0);
    // Cutting at real line breaks works because those inside a slide's text are written escaped.
    const std::vector<std::string> rows = split(out.str(), '\n');
    const auto& table = story::slideTable();
    ASSERT_EQ(rows.size(), table.size() + 1);  // the output ends with a line break
    EXPECT_EQ(rows.back(), "");
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        const std::vector<std::string> fields = split(rows[i], '\t');
        // Must stop the test here, as the checks below index up to field 4. Field 3, the extras,
        // is left to the next test.
        ASSERT_EQ(fields.size(), 5u);
        EXPECT_EQ(fields[0], table[i].scene);
        EXPECT_EQ(fields[1], table[i].picture);
        EXPECT_EQ(fields[2], table[i].next);
        EXPECT_EQ(unescape(fields[4]), story::lineFor(table[i].scene));
    }
}

TEST(DumpSlides, ExtrasAndEscapesAsWritersReadThem) {
    std::ostringstream out;
    story::dumpSlides(out);
    const std::vector<std::string> rows = split(out.str(), '\n');
    const auto rowOf = [&](const std::string& scene) {
        for (const std::string& row : rows) {
            // The tab belongs to the match: without it "morningHome1" would also fit the row of
            // morningHome10.
            if (row.rfind(scene + "\t", 0) == 0) return row;
        }
        // Four tabs split into five empty fields, so a missing scene fails its comparison instead
        // of indexing past the end.
        return std::string("\t\t\t\t");
    };
    EXPECT_EQ(split(rowOf("ianConversation22"), '\t')[3],
              "touch: StopMyMusic; touch: fadeOutText; touch: addVariable ianTalkA; "
              "touch: PlayMyMusicC");
    EXPECT_EQ(split(rowOf("ianConversation33"), '\t')[3],
              "touch: addVariable ianTalkB; exit: addObject screwDriver");
    EXPECT_EQ(split(rowOf("morningHome1"), '\t')[3], "enter: PlayMyMusicB");
    EXPECT_EQ(split(rowOf("morningHome7"), '\t')[3], "choice");
    EXPECT_EQ(split(rowOf("morningHome2"), '\t')[3], "none");
    // A line break and a double quote are written as \n and \".
    EXPECT_NE(rowOf("morningHome1").find("\\n"), std::string::npos);
    EXPECT_NE(rowOf("ianConversation3").find("\\\"The Lucky Few.\\\""), std::string::npos);
}

}  // namespace
