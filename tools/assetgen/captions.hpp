#pragma once
// The ground a picture keeps calm for the words its scenes show over it: the text overlay's own
// places, each grown to the lines and the characters of the longest text shown there. A picture
// draws no face, figure, plaque or opening there (its record of what it drew says so, see
// paint/drawn.hpp).

#include <initializer_list>
#include <vector>

#include "overlay/text_places.hpp"
#include "tools/assetgen/paint/canvas.hpp"

namespace assetgen {

struct Caption {
    double left, top, right, bottom;
};

namespace places = overlay::places;

// A text at `place` of so many lines, the longest of so many characters.
constexpr Caption captionAt(places::Place place, int lines, int characters) {
    return {place.x, place.y, place.x + characters * places::kCharacterWidth,
            place.y + lines * places::kLineStep};
}

// A text at `place` line by line, each line as long as it is: a short first line leaves the
// ground beside it free.
inline std::vector<Caption> linesAt(places::Place place, std::initializer_list<int> characters) {
    std::vector<Caption> lines;
    for (const int line : characters) {
        lines.push_back(captionAt(place, 1, line));
        place.y += places::kLineStep;
    }
    return lines;
}

// Any line of a conversation slide, short or long: from the talking x to the right edge, and
// from a long line's height down.
inline constexpr Caption kConversationCaption{places::kTalkingX, places::kTalkingLongY, paint::kW,
                                              paint::kH};

// A short talking line (under 180 bytes) of so many lines and characters.
constexpr Caption shortTalking(int lines, int characters) {
    return captionAt({places::kTalkingX, places::kTalkingShortY}, lines, characters);
}

}  // namespace assetgen
