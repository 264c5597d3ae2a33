/*
 * Writes one tab-separated row for each slide, its line escaped, and returns 0, or 1 when the
 * stream has failed by the end.
 */
#include "shell/core/text_escape.hpp"
#include "story/lines.hpp"
#include "story/slides.hpp"
#include "story/story.hpp"

namespace story {

int dumpSlides(std::ostream& out) {
    for (const SlideRow& row : slideTable()) {
        const std::string extras = row.kind == SlideKind::Choice ? "choice" : describe(row.extras);
        out << row.scene << '\t' << row.picture << '\t' << row.next << '\t' << extras << '\t'
            << shell::escapedText(lineFor(row.scene)) << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace story
