#pragma once
// Where the maze's pictures and its scenes must agree: the way on in the rooms, the rows and
// buttons of the pattern test, the quiz's tracks and marks. No engine here: the asset generator
// draws each picture from these numbers.

#include <cstdio>
#include <string>

#include "rooms/region.hpp"

namespace maze {

// MazeB, MazeC and MazeD: the path goes on through a gap in the hedge, ahead and to the left.
inline constexpr rooms::Region kWayOn{.left = 206, .right = 567, .bottom = 330};

struct Box {
    double left, top, width, height;
};

namespace pattern {

inline constexpr int kRows = 5;
// Each row's pattern, marks and marker are centred on (kCentreX, rowY(row)), rows from 1.
inline constexpr double kCentreX = 470;
constexpr double rowY(int row) {
    return 80.0 * row;
}
inline constexpr double kPatternWidth = 440, kPatternHeight = 64;
// The marks of the judging and the marker span the row, the answer picked and a tick beyond it.
inline constexpr double kMarkWidth = 650, kMarkHeight = 72;
// The answer picked for a row, right of its pattern's last light.
inline constexpr double kSelectedLeft = 694, kSelectedSize = 52;
constexpr double selectedTop(int row) {
    return rowY(row) - 26;
}
inline constexpr Box kRed{830, 60, 150, 150};
inline constexpr Box kGreen{830, 400, 150, 150};
inline constexpr Box kBack{160, 500, 150, 60};
inline constexpr Box kDone{390, 500, 150, 60};
inline constexpr Box kNext{620, 500, 150, 60};
// A touch on the board between these (strictly) shows the hint again.
inline constexpr double kBoardLeft = 155, kBoardRight = 820;
// Each row's pattern: a repeating unit of red and green lights ('R', 'G'), shown so many lights
// long; what comes next is the unit's following colour, and that is the answer the test expects.
struct Sequence {
    const char* unit;
    int lights;
};
inline constexpr Sequence kSequences[kRows] = {
    {"RG", 9}, {"RRG", 6}, {"RGG", 6}, {"RRRG", 6}, {"RGR", 6}};
constexpr char colourAt(const Sequence& sequence, int light) {
    int length = 0;
    while (sequence.unit[length] != '\0') ++length;
    return sequence.unit[light % length];
}
constexpr char nextColour(int row) {
    return colourAt(kSequences[row - 1], kSequences[row - 1].lights);
}
static_assert(nextColour(1) == 'G' && nextColour(2) == 'R' && nextColour(3) == 'R' &&
                  nextColour(4) == 'R' && nextColour(5) == 'R',
              "row 1 goes on green, every other row red");

// Row 1's pattern has 37 frames, each other row's 19: "Maze/Pattern/PatternA_00001.png" is
// the first of row 1, "Maze/Pattern/PatternE_00019.png" the last of row 5.
constexpr int frameCount(int row) {
    return row == 1 ? 37 : 19;
}
inline std::string frameName(int row, int frame) {
    char name[48];
    std::snprintf(name, sizeof name, "Maze/Pattern/Pattern%c_%05d.png", 'A' + row - 1, frame);
    return name;
}

}  // namespace pattern

namespace quiz {

inline constexpr int kCards = 3;
// The cards' centres as they come in, from the top row down, and their track: a card's centre
// stays within kTrackLeft..kTrackRight and lies on a side at kLeftFrom or below, kRightFrom or
// above.
inline constexpr double kHomeX = 540;
inline constexpr double kRowY[kCards] = {228, 303, 379};
inline constexpr double kTrackLeft = 398, kTrackRight = 687;
inline constexpr double kLeftFrom = 399, kRightFrom = 686;
inline constexpr double kCardWidth = 220, kCardHeight = 66;
// The highlights are full-stage pictures drawn for the middle row, moved up or down a row.
inline constexpr double kHighlightShift[kCards] = {-75, 0, 75};
inline constexpr double kMiddleRowY = 303;
// The marks' top-left corners, left of each row.
inline constexpr double kMarkLeft = 150;
inline constexpr double kMarkTop[kCards] = {185, 260, 335};
inline constexpr double kMarkSize = 86;

}  // namespace quiz

}  // namespace maze
