#include "story/lines.hpp"
#include "story/slides.hpp"
#include "story/story.hpp"

namespace story {

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int dumpSlides(std::ostream& out) {
    for (const SlideRow& row : slideTable()) {
        const std::string extras = row.kind == SlideKind::Choice ? "choice" : describe(row.extras);
        out << row.scene << '\t' << row.picture << '\t' << row.next << '\t' << extras << '\t'
            << escaped(lineFor(row.scene)) << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace story
