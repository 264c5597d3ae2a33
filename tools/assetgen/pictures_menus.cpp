// The start menu's buttons and captions, the title logo, the credits and the showcase.

#include <cmath>
#include <string>

#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/palette.hpp"
#include "tools/assetgen/pictures.hpp"

namespace assetgen {

namespace {

struct Button {
    const char* path;
    const char* words;
    double x;       // where the menu places its top-left corner; centred buttons span 2 * (512 - x)
    int width = 0;  // for buttons not centred on the stage
    bool warning = false;
};

constexpr int kButtonHeight = 56;

// Positions as the start menu places them (the menu and its captions share them).
const Button kButtons[] = {
    {"Images/Continue.png", "Continue", 426.5},
    {"Images/NewGame.png", "New Game", 404},
    {"Images/ResetGame.png", "Reset Game", 395},
    {"Images/OptionsExtras.png", "Options & Extras", 356},
    {"Images/SupportCredits.png", "Support & Credits", 342},
    {"Images/MusicVolume.png", "Music Volume", 376},
    {"Images/OtherGames.png", "Other Games", 383},
    {"Images/EraseData.png", "Erase Data", 259, 0, true},
    // Yes and No stand at either side of the stage, Back and exit in the bottom corners.
    {"Images/Yes.png", "Yes", 812, 100},
    {"Images/No.png", "No", 112, 100},
    {"Images/Back.png", "Back", 20, 110},
    {"Images/exit.png", "exit", 940, 76},
};

int buttonWidth(const Button& button) {
    return button.width > 0 ? button.width : static_cast<int>(std::lround(2 * (512 - button.x)));
}

void paintBlack(paint::Canvas& canvas) {
    cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
    cairo_paint(canvas.cr());
}

}  // namespace

std::vector<Picture> menuPictures() {
    std::vector<Picture> pictures;
    for (const Button& button : kButtons) {
        const std::string words = button.words;
        const bool warning = button.warning;
        pictures.push_back({button.path, "button '" + words + (warning ? "' warning" : "'"),
                            buttonWidth(button), kButtonHeight,
                            [words, warning](paint::Canvas& canvas) {
                                paint::drawButton(canvas, words, warning);
                            }});
    }
    pictures.push_back({"Images/BlackFrame.jpg", "black", 1024, 600, paintBlack});
    return pictures;
}

}  // namespace assetgen
