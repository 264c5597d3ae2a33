#include "overlay/readable_layout.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "overlay/text_places.hpp"

namespace overlay {

namespace {

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, at);) parts.push_back(part);
    return parts;
}

// Greedy: as many words on a line as fit, a word wider than the room on a line of its own.
std::string broken(const std::string& text, double room, const MeasureText& measure) {
    std::istringstream words(text);
    std::string lines, line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure(longer).width > room) {
            lines += line + "\n";
            line = word;
        } else {
            line = longer;
        }
    }
    return lines + line;
}

}  // namespace

ReadableLayout layReadable(const std::string& text, engine::Vec2 place, const MeasureText& measure,
                           double lowestFoot) {
    // As far from the stage's edges as any words keep, shadow included.
    const double margin = places::kStageMargin;
    const double room = engine::kStageWidth - margin - 1 - place.x;
    // The writer's breaks hold up to the first line too wide; from there on the words flow
    // afresh, so that a short first line ("The plaque says:") keeps the ground beside it free.
    std::string kept, flowing;
    for (const std::string& line : split(text, '\n')) {
        if (flowing.empty() && measure(line).width <= room) {
            kept += line + "\n";
        } else {
            flowing += line + " ";
        }
    }
    ReadableLayout laid{flowing.empty() ? text : kept + broken(flowing, room, measure), place};
    const double foot = std::min(lowestFoot, engine::kStageHeight - margin - 1);
    const double lowest = foot - measure(laid.lines).height;
    laid.topLeft.y = std::max(margin, std::min(place.y, lowest));
    return laid;
}

}  // namespace overlay
