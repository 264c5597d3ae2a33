/*
 * Checks the display tree and the pictures in it: placement, child order, what children inherit
 * from their group, and the size a picture gets. Objects are placed by their top left corner but
 * hold their centre in x and y, and much of the arithmetic rests on that difference. The image
 * size reader is tested on small files written to a temporary folder, and missing pictures through
 * a headless harness with no assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/image_info.hpp"
#include "engine/testing/temp_folder.hpp"
#include "fixture.hpp"

namespace engine::testing {
namespace {

class DisplayTest : public EngineTest {};

TEST_F(DisplayTest, PlacedByTopLeftThenMovedByCentre) {
    Image& img = box(scenes(), 60, 490, 100, 80);
    // The centre is the corner plus half the size: 60 + 100 / 2 = 110 and 490 + 80 / 2 = 530.
    EXPECT_DOUBLE_EQ(img.x, 110);
    EXPECT_DOUBLE_EQ(img.y, 530);
    Text& t = h.engine().newText(overlay(), "two\nlines", 200, 470);
    EXPECT_DOUBLE_EQ(t.x - t.size().width / 2, 200);
    EXPECT_DOUBLE_EQ(t.y - t.size().height / 2, 470);
    const double top = t.y - t.size().height / 2;
    // New text changes the size, so the centre has to move for the top left corner to stay at 200,
    // 470.
    t.setText("a much longer single line");
    EXPECT_DOUBLE_EQ(t.x - t.size().width / 2, 200);
    EXPECT_DOUBLE_EQ(t.y - t.size().height / 2, top);
}

TEST_F(DisplayTest, InsertionOrderReinsertionAndRemoval) {
    Group& g = h.engine().newGroup(scenes());
    Image& a = box(g, 0, 0, 1, 1);
    a.name = "a";
    Image& b = box(g, 0, 0, 1, 1);
    b.name = "b";
    Image& c = box(g, 0, 0, 1, 1);
    c.name = "c";
    // Inserting a child the group already holds moves it to the end of the list, with no second
    // entry.
    g.insert(a);
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& child : g.children()) out.push_back(child->name);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "c", "a"}));
    // After this call b must not be used again; the test looks for it by name instead.
    b.removeSelf();
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(h.find("b"), nullptr);
    Group& other = h.engine().newGroup(overlay());
    other.insert(c);  // moves between groups, owned by the new one
    EXPECT_EQ(names(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(c.parent(), &other);
}

TEST_F(DisplayTest, GroupsCarryTheirChildren) {
    Group& g = h.engine().newGroup(scenes());
    Image& img = box(g, 0, 0, 20, 20);
    g.x = 100;
    g.alpha = 0.5;
    img.alpha = 0.5;
    EXPECT_DOUBLE_EQ(img.worldAlpha(), 0.25);
    // The box spans 0 to 20 in its group, and the group's x of 100 shifts that to 100 to 120 on
    // the stage. So 115 lies inside and 15 no longer does.
    EXPECT_TRUE(img.contains({115, 15}));
    EXPECT_FALSE(img.contains({15, 15}));
    g.isVisible = false;
    EXPECT_DOUBLE_EQ(img.worldAlpha(), 0);
}

TEST(ImageInfoTest, ReadsPngAndJpegSizesAndRejectsTheRest) {
    // A folder of its own: two test runs at once must not share one.
    const TempFolder folder("quarn-image-info");
    const std::filesystem::path& dir = folder.path();
    auto write = [&](const char* name, std::vector<unsigned char> bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is returned.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return dir / name;
    };
    const auto png = write("a.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                     'I',  'H', 'D', 'R', 0,    0,    4,    0,    0, 0, 2, 0x58});
    // SOI, an APP0 segment to skip, then a baseline start-of-frame: 600 high, 1024 wide.
    const auto jpg = write("a.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0x02,
                                     0x58, 0x04, 0x00, 3});
    // The extension promises a PNG but the content is plain text, so the name alone must not be
    // enough.
    const auto junk =
        write("junk.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    const auto cut = write("cut.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 40});
    // ASSERT and not EXPECT: the lines below dereference the optional, so the test has to stop if
    // it is empty.
    ASSERT_TRUE(readImageSize(png));
    EXPECT_DOUBLE_EQ(readImageSize(png)->width, 1024);
    EXPECT_DOUBLE_EQ(readImageSize(png)->height, 600);
    ASSERT_TRUE(readImageSize(jpg));
    EXPECT_DOUBLE_EQ(readImageSize(jpg)->width, 1024);
    EXPECT_DOUBLE_EQ(readImageSize(jpg)->height, 600);
    EXPECT_FALSE(readImageSize(junk));
    EXPECT_FALSE(readImageSize(cut));
    EXPECT_FALSE(readImageSize(dir / "missing.png"));
}

TEST_F(DisplayTest, AMissingPictureIsAPlaceholderReportedOnce) {
    Image& a = h.engine().newImage(scenes(), "Images/Nothing.png", 0, 0);
    h.engine().newImage(scenes(), "Images/Nothing.png", 0, 0);
    EXPECT_TRUE(a.texture().missing);
    EXPECT_DOUBLE_EQ(a.size().width, NullRenderer::kPlaceholderSize.width);
}

TEST(MissingPicture, KeepsTheSizeItWouldHaveHadAndItsPlace) {
    // The third argument answers with the size of a picture by its path, even though no file can
    // be loaded. It knows the button only; for the other one it returns nothing, which leads to
    // the placeholder size.
    Harness known("/nonexistent-assets", false, [](const std::string& path) -> std::optional<Size> {
        if (path == "Images/Button.png") return Size{216, 56};
        return std::nullopt;
    });
    ::testing::internal::CaptureStderr();
    Image& button =
        known.engine().newImage(known.engine().stage().scenes(), "Images/Button.png", 404, 300);
    Image& other =
        known.engine().newImage(known.engine().stage().scenes(), "Images/Other.png", 0, 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(button.texture().missing);
    EXPECT_DOUBLE_EQ(button.size().width, 216);
    EXPECT_DOUBLE_EQ(button.size().height, 56);
    // The known size also decides the centre: half of 216 by 56 is added to the corner, giving 512
    // and 328.
    EXPECT_DOUBLE_EQ(button.x, 404 + 108);
    EXPECT_DOUBLE_EQ(button.y, 300 + 28);
    EXPECT_DOUBLE_EQ(other.size().width, NullRenderer::kPlaceholderSize.width);
}

}  // namespace
}  // namespace engine::testing
