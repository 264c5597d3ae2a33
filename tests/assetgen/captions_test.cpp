// Where a scene puts words, its picture drew no face, figure, plaque or opening: each picture
// that names its captions is drawn, and its own record of what it drew is held against them.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tools/assetgen/captions.hpp"
#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/drawn.hpp"
#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/pictures.hpp"
#include "trail/puzzle_layout.hpp"

namespace assetgen {

// A failing case names its picture, not its bytes.
void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.path;
}

}  // namespace assetgen

namespace {

using assetgen::Caption;
using assetgen::Picture;
using assetgen::paint::Canvas;
using assetgen::paint::Drawn;

std::vector<Drawn> under(const Canvas& canvas, const Caption& caption) {
    std::vector<Drawn> found;
    for (const Drawn& drawn : canvas.drawn()) {
        if (drawn.overlaps(caption.left, caption.top, caption.right, caption.bottom)) {
            found.push_back(drawn);
        }
    }
    return found;
}

std::vector<Picture> captioned() {
    std::vector<Picture> pictures;
    for (Picture& picture : assetgen::allPictures()) {
        if (!picture.captions.empty()) pictures.push_back(std::move(picture));
    }
    return pictures;
}

class CaptionGround : public ::testing::TestWithParam<Picture> {};

TEST_P(CaptionGround, HoldsNothingUnderTheWords) {
    const Picture& picture = GetParam();
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas);
    for (const Caption& caption : picture.captions) {
        for (const Drawn& drawn : under(canvas, caption)) {
            ADD_FAILURE() << picture.path << ": a " << assetgen::paint::nameOf(drawn.feature)
                          << " at " << drawn.left << "," << drawn.top << " to " << drawn.right
                          << "," << drawn.bottom << " lies under the words at " << caption.left
                          << "," << caption.top << " to " << caption.right << "," << caption.bottom;
        }
    }
}

std::string testName(const ::testing::TestParamInfo<Picture>& info) {
    std::string name;
    for (char c : info.param.path) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, CaptionGround, ::testing::ValuesIn(captioned()), testName);

// The ground the wheel's remarks lie on: dark under every word, and fading to nothing at its edge,
// so that it melts into the rings rather than cutting a box out of them.
TEST(RemarkGround, IsDarkUnderItsWordsAndFadesOutAtItsEdge) {
    const std::vector<Picture> pictures = assetgen::allPictures();
    const auto picture = std::find_if(pictures.begin(), pictures.end(), [](const Picture& p) {
        return p.path == trail::kRemarkGround;
    });
    ASSERT_NE(picture, pictures.end());
    Canvas canvas(picture->width, picture->height);
    picture->draw(canvas);
    const int margin = static_cast<int>(overlay::places::kGroundMargin);
    const auto alpha = [&](int x, int y) { return (canvas.row(y)[x] >> 24) / 255.0; };
    double leastUnderWords = 1, mostAtEdge = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool edge =
                x == 0 || y == 0 || x == canvas.width() - 1 || y == canvas.height() - 1;
            const bool words = x >= margin && x < canvas.width() - margin && y >= margin &&
                               y < canvas.height() - margin;
            if (edge) mostAtEdge = std::max(mostAtEdge, alpha(x, y));
            if (words) leastUnderWords = std::min(leastUnderWords, alpha(x, y));
        }
    }
    EXPECT_GE(leastUnderWords, 0.75);
    EXPECT_LE(mostAtEdge, 0.05);
}

// Cairo and fontconfig keep the fonts they looked up for the pictures' words until told to let
// them go; at the end of the run they are, so the leak checker sees only what is really lost.
class CairoFonts : public ::testing::Environment {
  public:
    void TearDown() override {
        cairo_debug_reset_static_data();
        FcFini();
    }
};
const auto* const kCairoFonts = ::testing::AddGlobalTestEnvironment(new CairoFonts);

// The record itself: what a figure drew, turned with it, and only what a clip let through.
TEST(DrawnRecord, KeepsWhereAFigureWasDrawn) {
    const Caption band = assetgen::kConversationCaption;
    struct Case {
        const char* what;
        assetgen::paint::Figure figure;
        double clipBottom;
        bool underTheWords;
    };
    const Case cases[] = {
        {"a bust to the picture's bottom", {.x = 500, .y = 250, .size = 200}, 600, true},
        {"the same bust behind a near edge", {.x = 500, .y = 200, .size = 200}, 380, false},
        {"a figure lying across the band",
         {.x = 300, .y = 330, .size = 120, .tilt = -80},
         600,
         true},
        {"a small head high up", {.x = 500, .y = 120, .size = 100}, 300, false},
    };
    for (const Case& c : cases) {
        Canvas canvas(1024, 600);
        cairo_save(canvas.cr());
        cairo_rectangle(canvas.cr(), 0, 0, 1024, c.clipBottom);
        cairo_clip(canvas.cr());
        assetgen::paint::drawFigure(canvas.cr(), c.figure);
        cairo_restore(canvas.cr());
        EXPECT_EQ(!under(canvas, band).empty(), c.underTheWords) << c.what;
        EXPECT_FALSE(canvas.drawn().empty()) << c.what;
    }
}

}  // namespace
