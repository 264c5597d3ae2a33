// The pit's text against its forms: the writer edits pit/lines.tsv, and this names every text
// that no longer fits.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "pit/lines.hpp"

namespace {

TEST(PitLines, EveryTextKeepsItsForm) {
    const auto texts = pit::writtenTexts();
    // The count is fatal and comes first: an empty list would let the loop below pass without
    // checking a text. It has to change along with the number of written texts.
    ASSERT_EQ(texts.size(), 9u);
    for (const pit::WrittenText& written : texts) {
        EXPECT_EQ(pit::misfit(written.form, pit::lineFor(written.key)), "") << written.key;
    }
}

TEST(PitLines, TheFileHoldsEachTextOnceAndNothingElse) {
    std::set<std::string> wanted;
    for (const pit::WrittenText& written : pit::writtenTexts()) wanted.insert(written.key);
    std::map<std::string, int> seen;
    for (const shell::LineEntry& entry : pit::lineEntries()) {
        EXPECT_TRUE(wanted.count(entry.key))
            << "row " << entry.row << ": unknown key " << entry.key;
        // The counter is raised before it is compared, so a key's second row gives 2 and fails
        // there. Unknown and repeated keys are caught row by row; the size check at the end
        // catches a wanted key that has no row.
        EXPECT_EQ(++seen[entry.key], 1) << "row " << entry.row << ": " << entry.key << " again";
    }
    EXPECT_EQ(seen.size(), wanted.size());
}

TEST(PitLines, AMisfitIsNamed) {
    // Line breaks count as bytes: "(A voice.)", "So." and "Yes." are 10, 3 and 4 bytes, and two
    // breaks make 19. The faulty voice texts each break one rule, so the expected message cannot
    // depend on which rule is checked first.
    const pit::TextForm voice{.lines = 3, .bytes = 19, .opensInBrackets = true};
    const pit::TextForm answer{.lines = 3, .emptyLine = 2};
    const pit::TextForm claim{.lines = 1, .bare = true};
    const struct {
        pit::TextForm form;
        std::string text;
        std::string misfit;
    } cases[] = {
        {voice, "(A voice.)\nSo.\nYes.", ""},
        {voice, "(A voice.)\nSo.\nYes!!", "20 bytes, not 19"},
        {voice, "(A voice.)\nSo. Yes.", "2 lines, not 3"},
        {voice, "A voice...\nSo.\nYes.", "the first line is not in brackets"},
        {answer, "No.\n\nNo.", ""},
        {answer, "No.\nNo.\nNo.", "line 2 is not empty"},
        {answer, "\n\nNo.", "an empty first or last line"},
        {claim, "", "no text"},
        {claim, "It is \"luck\".", "a double quote"},
        {claim, "Luck\t.", "a character other than plain ASCII"},
        {claim, std::string(41, 'a'), "line 1 is wider than 40 bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(pit::misfit(c.form, c.text), c.misfit) << c.text;
}

}  // namespace
