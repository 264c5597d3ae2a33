/*
 * Measures the form of a text, puts forms and actions into words, and gathers the lines of the
 * tables with the form declared for each. Measured and declared forms share one type, so they can
 * be compared.
 */
#include <algorithm>

#include "story/lines.hpp"
#include "story/slides.hpp"

namespace story {

namespace {

const char* momentName(Moment moment) {
    switch (moment) {
        case Moment::Create:
            return "create";
        case Moment::Enter:
            return "enter";
        case Moment::Touch:
            return "touch";
        case Moment::Finish:
            return "finish";
        case Moment::Exit:
            return "exit";
    }
    return "";
}

}  // namespace

LineForm formOf(const std::string& text) {
    // Line breaks plus one: "a\nb" gives 2, and an empty text still gives 1. The band goes by
    // bytes, so a UTF-8 accented letter weighs more than one, and a text of exactly kLongFrom
    // bytes is Long.
    return {static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1,
            text.size() < kLongFrom ? Band::Short : Band::Long};
}

std::string describe(const LineForm& form) {
    return std::to_string(form.lines) + (form.lines == 1 ? " line, " : " lines, ") +
           (form.band == Band::Short ? "short" : "long");
}

std::string describe(const Action& action) {
    return std::string(momentName(action.when)) + ": " + shell::describe({action.op, action.arg});
}

std::string describe(const std::vector<Action>& actions) {
    if (actions.empty()) return "none";
    std::string text;
    for (const Action& action : actions) text += (text.empty() ? "" : "; ") + describe(action);
    return text;
}

std::vector<WrittenLine> writtenLines() {
    std::vector<WrittenLine> lines;
    for (const SlideRow& row : slideTable())
        lines.push_back({row.scene, row.form, lineFor(row.scene)});
    for (const ResponseIcon& icon : responseIcons()) {
        lines.push_back({icon.key, icon.form, lineFor(icon.key)});
    }
    for (const CutSceneRow& row : cutSceneTable()) {
        // A cut-scene row carries no form of its own, so its caption is declared here as one short
        // line.
        if (row.caption) lines.push_back({row.scene, {1, Band::Short}, lineFor(row.scene)});
    }
    return lines;
}

}  // namespace story
