#include "trail/hints.hpp"

namespace trail {

namespace {

// A row matches when the map count equals `mapCount` (if given) and `notRecorded` (if given) is
// not recorded; a row that asks nothing is the last word. The order of the rows is the rule.
struct HintRow {
    int mapCount = -1;
    std::string notRecorded = {};
    std::string slide = {};

    bool matches(const Progress& progress) const {
        if (mapCount >= 0 && progress.mapCount() != mapCount) return false;
        return notRecorded.empty() || !progress.recorded(notRecorded);
    }
};

const std::vector<HintRow>& hintRows() {
    static const std::vector<HintRow> rows = {
        // Only the first piece found: no hint is needed yet.
        {.mapCount = 1, .slide = "pathConversationHint1"},
        {.notRecorded = "ianTalkA", .slide = "pathConversationHint2"},    // the side paths
        {.notRecorded = "shovel", .slide = "pathConversationHint3"},      // the shed
        {.notRecorded = "wheelPathF", .slide = "pathConversationHint7"},  // keep walking
        {.notRecorded = "ianTalkB", .slide = "pathConversationHint4"},    // back to Ian
        {.mapCount = 18, .slide = "pathConversationHint5"},  // the whole map, past the dunes
        {.slide = "pathConversationHint6"},                  // no further help
    };
    return rows;
}

}  // namespace

const std::string& hintFor(const Progress& progress) {
    for (const HintRow& row : hintRows()) {
        if (row.matches(progress)) return row.slide;
    }
    return hintRows().back().slide;
}

std::vector<std::string> hintReads() {
    std::vector<std::string> reads = {std::string(kMapVariables) + "*"};
    for (const HintRow& row : hintRows()) {
        if (!row.notRecorded.empty()) reads.push_back(row.notRecorded);
    }
    return reads;
}

std::vector<std::string> hintSlides() {
    std::vector<std::string> slides;
    for (const HintRow& row : hintRows()) slides.push_back(row.slide);
    return slides;
}

}  // namespace trail
