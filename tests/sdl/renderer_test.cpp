// The headless renderer: a screenshot of a small stage, looked at pixel by pixel.

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "engine/doubles/no_video.hpp"
#include "engine/doubles/recording_audio.hpp"

#include "engine/sdl/sdl_renderer.hpp"
#include "fixtures.hpp"
#include "headless_game.hpp"

namespace {

using sdltest::Picture;
using sdltest::Rgb;

// Renders small stages with the SDL renderer and judges the result by reading pixels back, by
// counting drawn frames and live textures, and by searching what was written to stderr. Each test
// starts from a fixture that writes plain PNGs into a temporary folder and opens a headless game
// on it. Tests that look at pixels fill the stage, call shoot() and load the saved file as a
// Picture. The test of partial redraws builds its own renderer over a surface in memory instead,
// so that it can compare the output before and after a forced full draw.
const Rgb kBlack{0, 0, 0};
const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kWhite{255, 255, 255};
const Rgb kGray{128, 128, 128};

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sdltest::writePng(dir / "red.png", 40, 20, kRed);
        sdltest::writePng(dir / "green.png", 20, 20, kGreen);
        sdltest::writePng(dir / "blue.png", 60, 10, kBlue);
        sdltest::writePng(dir / "square/red.png", 40, 40, kRed);
        sdltest::writePng(dir / "square/white.png", 40, 40, kWhite);
        // The last argument is the alpha stored in the pixels themselves, 128 of 255, as opposed
        // to an image object's own alpha.
        sdltest::writePng(dir / "square/halfwhite.png", 40, 40, kWhite, 128);
        sdltest::writePng(dir / "gray.png", 200, 60, kGray);
        game = std::make_unique<sdltest::HeadlessGame>(dir.path());
    }
    // Looks the engine up through `game` on each call, so it follows a test that replaces the
    // game; references taken from the old engine do not.
    engine::Engine& e() { return *game->engine; }
    engine::Group& scene() { return e().stage().scenes(); }
    // Every call writes the same shot.png, so load one shot into a Picture before taking the next.
    // A failed shot fails the test but still returns the path.
    std::filesystem::path shoot() {
        const auto file = dir / "shot.png";
        EXPECT_TRUE(e().renderer().screenshot(e().stage(), file));
        return file;
    }

    // Declared before `game`, so it is destroyed after it: the folder outlives the game that reads
    // from it.
    sdltest::TempDir dir;
    std::unique_ptr<sdltest::HeadlessGame> game;
};

TEST_F(RendererTest, ScreenshotShowsPlacementScaleRotationAndAlpha) {
    e().newImage(scene(), "red.png", 10, 10);  // top-left corner at (10, 10)
    auto& green = e().newImage(scene(), "green.png", 190, 90);
    green.xScale = green.yScale = 2;  // about its centre (200, 100): 180..220
    auto& blue = e().newImage(scene(), "blue.png", 370, 95);
    blue.rotation = 90;  // stands upright about (400, 100): x 395..405, y 70..130
    e().newImage(scene(), "square/red.png", 580, 80);
    e().newImage(scene(), "square/white.png", 580, 80).alpha = 0.5;
    e().newImage(scene(), "square/red.png", 680, 80);
    e().newImage(scene(), "square/halfwhite.png", 680, 80);
    auto& group = e().newGroup(e().stage().overlay());
    // The group's move and alpha apply to what is inside it: the picture placed at x 800 is drawn
    // at 900, and its white over black comes out at half strength.
    group.x = 100;
    group.alpha = 0.5;
    e().newImage(group, "square/white.png", 800, 200);  // at 900..940 through the group

    // The picture is read from the saved file, so this covers writing the screenshot as well as
    // drawing it.
    const Picture shot(shoot());
    ASSERT_EQ(shot.width(), 1024);
    ASSERT_EQ(shot.height(), 600);
    // The points are picked to tell a wrong transform from a right one. For instance (182, 82) is
    // green only if the doubling is about the centre: a picture grown from its corner would start
    // at 190. White at half strength over red keeps red at 255 and lifts green and blue to about
    // 0.5 * 255 = 128.
    const struct {
        int x, y;
        Rgb expected;
        const char* what;
    } cases[] = {
        {10, 10, kRed, "top-left corner of the picture"},
        {49, 29, kRed, "bottom-right corner of the picture"},
        {9, 10, kBlack, "left of the picture"},
        {50, 10, kBlack, "right of the picture"},
        {10, 30, kBlack, "below the picture"},
        {182, 82, kGreen, "inside the doubled picture"},
        {217, 117, kGreen, "inside the doubled picture, far corner"},
        {177, 100, kBlack, "left of the doubled picture"},
        {400, 73, kBlue, "top of the upright bar"},
        {400, 127, kBlue, "bottom of the upright bar"},
        {380, 100, kBlack, "where the bar lay before it turned"},
        {600, 100, {255, 128, 128}, "white at alpha 0.5 over red"},
        {700, 100, {255, 128, 128}, "half-covering white pixels over red"},
        {920, 220, {128, 128, 128}, "white in a group at alpha 0.5, moved by the group"},
        {820, 220, kBlack, "where the group's picture would be without the group's move"},
    };
    // Colours are compared with near() because blending rounds, and half of 255 is no whole
    // number.
    for (const auto& c : cases) {
        EXPECT_TRUE(sdltest::near(shot.at(c.x, c.y), c.expected))
            << c.what << " at (" << c.x << ", " << c.y << "): " << shot.at(c.x, c.y);
    }
}

// The extent of what differs from the gray background within a patch of the shot.
struct Ink {
    // Starts inside out, so that the first differing pixel sets all four sides through min and
    // max. A `right` still at -1 means that nothing was found.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// The bounds returned are inclusive and in the shot's coordinates, not the patch's. The patch must
// lie wholly on gray background, or whatever surrounds it counts as ink.
Ink inkIn(const Picture& shot, int x0, int y0, int w, int h) {
    Ink ink;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // The tolerance of 30 leaves out the faintest edge pixels of smoothed letters.
            if (sdltest::near(shot.at(x, y), kGray, 30)) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y)};
        }
    }
    return ink;
}

// A frame is drawn only when its picture changed; the output keeps the last one meanwhile.
TEST_F(RendererTest, PresentDrawsOnlyAChangedPicture) {
    // The frame counter and invalidate() are called on the concrete class; a renderer of another
    // type would make this cast throw.
    auto& renderer = dynamic_cast<engine::sdl::SdlRenderer&>(e().renderer());
    auto& red = e().newImage(scene(), "red.png", 10, 10);
    // Advances and presents n times and returns how many of those were really drawn. Taking the
    // difference keeps each call independent of the frames before it.
    auto frames = [&](int n) {
        const std::int64_t before = renderer.framesDrawn();
        for (int i = 0; i < n; ++i) {
            e().advanceFrame();
            renderer.present(e().stage());
        }
        return renderer.framesDrawn() - before;
    };
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(frames(5), 0);
    const engine::Life owner;
    e().tween(red, {.x = 300}, {.time = 100, .delay = 50},
              owner.token());  // three still, six moving
    // The 150 ms of delay and movement span nine frames, so the last three of the twelve find the
    // picture at rest again: 3 still + 6 drawn + 3 still.
    EXPECT_EQ(frames(12), 6);
    EXPECT_EQ(frames(3), 0);
    // Forces a single draw of an unchanged stage; the two presents after it go back to drawing
    // nothing.
    renderer.invalidate();
    EXPECT_EQ(frames(3), 1);
    // The stage gains an object here but looks the same, so what counts is the visible picture and
    // not the list of objects.
    e().newImage(scene(), "green.png", 0, 0).alpha = 0;  // nothing to see
    EXPECT_EQ(frames(2), 0);
}

// Where the output keeps its pixels, a frame is drawn only where it changed: that must give
// the whole frame, pixel for pixel, around stretched, turned, faded and half-hidden pictures,
// and on an output that stretches the stage.
TEST_F(RendererTest, AFrameDrawnWhereItChangedIsTheWholeFrame) {
    // Speckled rather than plain, because within one flat colour a part drawn slightly shifted
    // would look just like the whole.
    sdltest::writeSpeckledPng(dir / "speckled/wide.png", 200, 60);
    sdltest::writeSpeckledPng(dir / "speckled/bar.png", 60, 10);
    sdltest::writeSpeckledPng(dir / "speckled/half.png", 40, 40, 128);
    // Hands a case the engine and images of the current run. It holds references, so it is valid
    // only inside the block that creates them.
    struct Objects {
        engine::Engine& engine;
        engine::Image &gray, &blue, &red, &white;
    };
    // Each case makes one change to a stage that has already been presented, so the next present
    // has an earlier frame to build on.
    const struct {
        const char* what;
        std::function<void(Objects&)> change;
    } cases[] = {
        {"faded", [](Objects& o) { o.red.alpha = 0.8; }},
        {"moved by a fraction", [](Objects& o) { o.red.x += 37.3; }},
        {"turned", [](Objects& o) { o.blue.rotation = 75; }},
        {"stretched", [](Objects& o) { o.white.xScale = 1.7; }},
        {"gone", [](Objects& o) { o.engine.stage().scenes().remove(o.red); }},
        {"new",
         [](Objects& o) {
             // At (230, 65) the new picture overlaps the gray, red and blue ones, so its
             // translucent pixels must blend with all that lies beneath.
             o.engine.newImage(o.engine.stage().scenes(), "speckled/half.png", 230, 65);
         }},
        {"raised", [](Objects& o) { o.engine.stage().scenes().insert(o.gray); }},
    };
    // The first size is the stage's own; at the second, stage coordinates need not fall on whole
    // output pixels.
    for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1280, 800}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(width));
            // The software renderer draws straight into this surface, so the surface must outlive
            // it, and the test can read the output without a screenshot.
            engine::sdl::SurfacePtr canvas(
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
            ASSERT_TRUE(canvas);
            auto device = std::make_shared<engine::sdl::RenderDevice>();
            device->renderer = SDL_CreateSoftwareRenderer(canvas.get());
            ASSERT_NE(device->renderer, nullptr);
            {
                // This block ends before SDL_DestroyRenderer below, so the engine and its textures
                // are gone while the SDL renderer still exists.
                engine::sdl::SdlRenderer renderer(device, canvas.get(), dir.path(), game->console);
                engine::RecordingAudio audio;
                engine::NoVideo video;
                engine::Engine engine(renderer, audio, video, game->console);
                engine::Group& scenes = engine.stage().scenes();
                auto& gray = engine.newImage(scenes, "speckled/wide.png", 150, 40);
                gray.xScale = gray.yScale = 2;  // x 50 to 450, y 10 to 130
                // Stretched about its centre at x 120 to a width of 300, it covers x -30 to 270
                // and is cut by the left edge.
                engine.newImage(scenes, "speckled/wide.png", 20, 300).xScale = 1.5;  // off the edge
                auto& blue = engine.newImage(scenes, "speckled/bar.png", 230, 80);
                blue.rotation = 30;
                auto& red = engine.newImage(scenes, "red.png", 200, 60);
                red.alpha = 0.5;
                auto& white = engine.newImage(scenes, "speckled/half.png", 300, 100);
                Objects objects{engine, gray, blue, red, white};
                renderer.present(engine.stage());
                // SDL may queue draw commands; without the flush the canvas could still lack them
                // when its pixels are touched directly.
                SDL_RenderFlush(device->renderer);
                // A pixel far from every change: a whole frame would draw it over.
                auto* pixels = static_cast<std::uint32_t*>(canvas->pixels);
                // Index of the bottom right pixel. The pitch is in bytes, so it is divided by 4 to
                // count pixels: with a pitch of 4096 at 1024 x 600 this is 599 * 1024 + 1023.
                const std::size_t far = static_cast<std::size_t>(height - 1) * canvas->pitch / 4 +
                                        static_cast<std::size_t>(width - 1);
                pixels[far] = 0x123456;

                c.change(objects);
                renderer.present(engine.stage());
                SDL_RenderFlush(device->renderer);
                // Proves that the partial path was taken. Had the whole frame been drawn, the
                // comparison below would set two full frames against each other and show nothing.
                EXPECT_EQ(pixels[far], 0x123456u) << "drawn whole";
                // A copy, because the full draw that follows overwrites the same memory.
                const std::vector<std::uint32_t> part(
                    pixels, pixels + static_cast<std::size_t>(height) * canvas->pitch / 4);
                // Same stage, drawn whole this time: the reference that the partial frame has to
                // match.
                renderer.invalidate();
                renderer.present(engine.stage());
                SDL_RenderFlush(device->renderer);
                int differ = 0;
                for (std::size_t i = 0; i < part.size(); ++i) {
                    // The marked pixel is left out, as the partial frame still holds the mark and
                    // the whole one has painted over it.
                    if (i != far && part[i] != pixels[i]) ++differ;
                }
                EXPECT_EQ(differ, 0);
            }
            SDL_DestroyRenderer(device->renderer);
            // The device outlives this call, so it must not keep a pointer to the destroyed
            // renderer.
            device->renderer = nullptr;
        }
    }
}

// Two gray backgrounds lie exactly 100 points apart, one under the black and white pair and one
// under white text alone. Subtracting 100 from a row of the lower one gives the matching row of
// the upper one.
TEST_F(RendererTest, TextPairIsWhiteOverBlackOnePointRightAndDown) {
    e().newImage(scene(), "gray.png", 20, 300);
    e().newImage(scene(), "gray.png", 20, 400);
    engine::TextStyle black;
    black.color = {0, 0, 0};
    // Added first and so drawn beneath; the white copy that follows must cover it wherever the two
    // overlap.
    e().newText(scene(), "Hello", 41, 311, black);
    auto& white = e().newText(scene(), "Hello", 40, 310);
    e().newText(scene(), "Hello", 40, 410);  // the white text alone, for comparison
    ASSERT_GT(white.size().width, 30);
    ASSERT_GT(white.size().height, 20);

    const Picture shot(shoot());
    // Both patches match the 200 x 60 gray pictures exactly, so no black stage gets counted as
    // ink.
    const Ink pair = inkIn(shot, 20, 300, 200, 60);
    const Ink alone = inkIn(shot, 20, 400, 200, 60);
    // Without any ink the bounds keep their starting values, and the comparisons below would mean
    // nothing.
    ASSERT_GE(alone.right, 0) << "no text drawn";
    // Nothing lies above or left of the text's top-left corner.
    EXPECT_GE(alone.left, 40);
    EXPECT_GE(alone.top - 100, 310);
    // The pair reaches one point further right and down than the white text alone...
    EXPECT_EQ(pair.left, alone.left);
    // The top left of the pair is set by the white copy, as the black one starts a point further
    // in. The bottom right is set by the black one, hence the + 1 in the two checks that follow.
    EXPECT_EQ(pair.top, alone.top - 100);
    EXPECT_EQ(pair.right, alone.right + 1);
    EXPECT_EQ(pair.bottom, alone.bottom - 100 + 1);
    // ...where the black copy shows, and white lies over the black.
    int whites = 0, blacks = 0;
    for (int y = pair.top; y <= pair.bottom; ++y) {
        for (int x = pair.left; x <= pair.right; ++x) {
            whites += sdltest::near(shot.at(x, y), kWhite, 4);
            blacks += sdltest::near(shot.at(x, y), kBlack, 4);
        }
        // Only the black copy reaches this column, so no row of it may be brighter than the
        // background. One channel is enough, since black, white and gray have equal channels.
        const Rgb rightmost = shot.at(pair.right, y);
        EXPECT_LE(rightmost.r, kGray.r) << "at the right edge, row " << y << ": " << rightmost;
    }
    // Loose lower bounds, because the exact counts depend on the font and its smoothing.
    EXPECT_GT(whites, 30);
    EXPECT_GT(blacks, 10);
}

TEST_F(RendererTest, TextBreaksOnlyAtLineBreaks) {
    engine::Renderer& r = e().renderer();
    const auto one = r.renderText({}, "Hello there");
    const auto two = r.renderText({}, "Hello\nthere");
    // The empty line between the two breaks still takes up a full line's height, so this makes
    // three.
    const auto three = r.renderText({}, "a\n\nb");
    EXPECT_GT(one->size.width, two->size.width);
    EXPECT_DOUBLE_EQ(two->size.height, 2 * one->size.height);
    EXPECT_DOUBLE_EQ(three->size.height, 3 * one->size.height);
    // Empty text is a valid result of no width, not a failed one.
    const auto empty = r.renderText({}, "");
    EXPECT_EQ(empty->size.width, 0);
    EXPECT_FALSE(empty->missing);
}

TEST_F(RendererTest, PicturesAreSharedByPathAndGoWithTheirLastUser) {
    auto& renderer = dynamic_cast<engine::sdl::SdlRenderer&>(e().renderer());
    auto& a = e().newImage(scene(), "red.png", 0, 0);
    auto& b = e().newImage(scene(), "red.png", 50, 0);
    EXPECT_EQ(&a.texture(), &b.texture());
    EXPECT_EQ(a.size().width, 40);
    EXPECT_EQ(a.size().height, 20);
    // One texture for two images of the same path; the other pictures in the folder are not
    // counted, since nothing has asked for them.
    EXPECT_EQ(renderer.cache().liveCount(), 1u);
    a.removeSelf();
    // The second image still uses the texture, so it stays until that one goes too.
    EXPECT_EQ(renderer.cache().liveCount(), 1u);
    b.removeSelf();
    EXPECT_EQ(renderer.cache().liveCount(), 0u);
}

// The braces round the stream close it, so the broken file is complete on disk before the game
// reads it.
TEST_F(RendererTest, MissingOrBrokenPictureIsAPlaceholderReportedOnce) {
    { std::ofstream(dir / "broken.png") << "not a picture"; }
    ::testing::internal::CaptureStderr();
    auto& missing = e().newImage(scene(), "nowhere.png", 800, 10);
    e().newImage(scene(), "nowhere.png", 800, 100);
    auto& broken = e().newImage(scene(), "broken.png", 900, 10);
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(missing.texture().missing);
    EXPECT_TRUE(broken.texture().missing);
    EXPECT_EQ(missing.size().width, engine::sdl::SdlRenderer::kPlaceholderSize.width);
    // Two images ask for nowhere.png, yet its name may turn up only once in the warnings.
    std::size_t reports = 0;
    for (auto at = warnings.find("nowhere.png"); at != std::string::npos;
         at = warnings.find("nowhere.png", at + 1)) {
        ++reports;
    }
    EXPECT_EQ(reports, 1u) << warnings;
    EXPECT_NE(warnings.find("broken.png"), std::string::npos) << warnings;

    const Picture shot(shoot());
    // Three points in from the corner, inside the placeholder's first magenta cell.
    EXPECT_TRUE(sdltest::near(shot.at(803, 13), {255, 0, 255})) << shot.at(803, 13);
    EXPECT_TRUE(sdltest::near(shot.at(903, 13), {255, 0, 255})) << shot.at(903, 13);
}

// A picture is decoded when it is first drawn: one whose header reads but whose body does not
// passes for sound until then, and from then on it is the placeholder, reported once.
TEST_F(RendererTest, APictureWithABrokenBodyBecomesThePlaceholderWhenFirstDrawn) {
    {
        std::ifstream sound(dir / "red.png", std::ios::binary);
        // 8 bytes of signature and 25 of IHDR: length 4, type 4, data 13 and checksum 4.
        std::string header(33, '\0');  // the signature and the whole IHDR chunk
        sound.read(header.data(), 33);
        std::ofstream(dir / "torn.png", std::ios::binary) << header << "no pixels follow";
    }
    ::testing::internal::CaptureStderr();
    // A pointer rather than a reference, because it is aimed at a second image later.
    auto* torn = &e().newImage(scene(), "torn.png", 700, 10);
    // Captured apart from the drawing below, to show that creating the image reports nothing.
    const std::string beforeDrawing = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(beforeDrawing, "");
    EXPECT_FALSE(torn->texture().missing);
    EXPECT_EQ(torn->size().width, 40);

    ::testing::internal::CaptureStderr();
    const Picture shot(shoot());
    // Removes the only user before the same path is asked for again, so the single report has to
    // hold even after the picture has left the cache.
    torn->removeSelf();
    torn = &e().newImage(scene(), "torn.png", 700, 100);
    const Picture again(shoot());
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(torn->texture().missing);
    // The placeholder keeps the 40 read from the header, so the layout does not shift when
    // decoding fails.
    EXPECT_EQ(torn->size().width, 40);
    const auto report = warnings.find("missing picture: torn.png");
    EXPECT_NE(report, std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("missing picture", report + 1), std::string::npos) << warnings;
    EXPECT_TRUE(sdltest::near(shot.at(703, 13), {255, 0, 255})) << shot.at(703, 13);
    EXPECT_TRUE(sdltest::near(again.at(703, 103), {255, 0, 255})) << again.at(703, 103);
}

TEST_F(RendererTest, AMissingPictureOfAKnownSizeIsAPlaceholderOfThatSize) {
    // The old game is destroyed first; assigning alone would build the new one while the old was
    // still alive.
    game.reset();
    // The function passed in gives the size a picture should have by its path, or nullopt when it
    // knows none.
    game = std::make_unique<sdltest::HeadlessGame>(
        dir.path(), false, [](const std::string& path) -> std::optional<engine::Size> {
            if (path == "wide.png") return engine::Size{300, 100};
            return std::nullopt;
        });
    ::testing::internal::CaptureStderr();
    auto& wide = e().newImage(scene(), "wide.png", 100, 200);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(wide.texture().missing);
    EXPECT_EQ(wide.size().width, 300);
    EXPECT_EQ(wide.size().height, 100);
    const Picture shot(shoot());
    // Magenta cells of the checkerboard at its top-left corner and near its bottom-right one.
    EXPECT_TRUE(sdltest::near(shot.at(103, 203), {255, 0, 255})) << shot.at(103, 203);
    // This point is 16 from the right edge and 8 from the bottom one, so the pattern has to fill
    // the whole 300 x 100.
    EXPECT_TRUE(sdltest::near(shot.at(100 + 284, 200 + 92), {255, 0, 255}))
        << shot.at(100 + 284, 200 + 92);
    // Just past the right edge at 400: the placeholder is no wider than the size it was given.
    EXPECT_TRUE(sdltest::near(shot.at(100 + 301, 200 + 50), kBlack));
}

TEST_F(RendererTest, JpegPicturesLoadWithTheirSize) {
    // Needs ffmpeg on the machine; the test stops here if the picture cannot be made.
    ASSERT_TRUE(sdltest::runFfmpeg("-f lavfi -i color=c=blue:size=64x32 -frames:v 1 " +
                                   (dir / "blue.jpg").string()));
    auto& picture = e().newImage(scene(), "blue.jpg", 0, 0);
    EXPECT_FALSE(picture.texture().missing);
    EXPECT_EQ(picture.size().width, 64);
    EXPECT_EQ(picture.size().height, 32);
    const Picture shot(shoot());
    // JPEG is lossy, hence the wider tolerance.
    EXPECT_TRUE(sdltest::near(shot.at(30, 15), kBlue, 12)) << shot.at(30, 15);
}

TEST_F(RendererTest, UnwritableScreenshotReportsFailure) {
    ::testing::internal::CaptureStderr();
    // The folder does not exist, and the failure has to come back as false rather than as an
    // exception.
    EXPECT_FALSE(e().renderer().screenshot(e().stage(), dir / "no/such/folder/shot.png"));
    ::testing::internal::GetCapturedStderr();
}

// A script's shots are written while it plays on: each shows the stage as it was when taken,
// and one that cannot be written is reported without costing the others theirs.
TEST_F(RendererTest, ScreenshotsTakenInARowEachShowTheirOwnMoment) {
    auto& red = e().newImage(scene(), "red.png", 0, 0);
    constexpr int kShots = 7;  // more than are ever kept waiting
    for (int i = 0; i < kShots; ++i) {
        // Shot i has the picture at x 20 + 100 * i, so a shot that showed a later moment would be
        // red one step further right, where black is expected below.
        red.x = 20 + 100 * i;
        // Placed in the middle of the row, so that there are good shots both before and after the
        // failing one.
        if (i == 3) e().renderer().startScreenshot(e().stage(), dir / "no/folder/lost.png");
        e().renderer().startScreenshot(e().stage(), dir / ("shot" + std::to_string(i) + ".png"));
    }
    ::testing::internal::CaptureStderr();
    // The capture starts only after all the shots were requested, so the warning is expected while
    // they are being finished.
    EXPECT_FALSE(e().renderer().finishScreenshots());
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("lost.png"), std::string::npos) << warnings;
    // The slash ties the search to the names of the good files, shot0.png and so on.
    EXPECT_EQ(warnings.find("/shot"), std::string::npos) << warnings;
    for (int i = 0; i < kShots; ++i) {
        const Picture shot(dir / ("shot" + std::to_string(i) + ".png"));
        EXPECT_TRUE(sdltest::near(shot.at(20 + 100 * i, 10), kRed)) << i;
        EXPECT_TRUE(sdltest::near(shot.at(20 + 100 * (i + 1), 10), kBlack)) << i;
    }
    // The earlier failure has been reported and does not carry over to the next call.
    EXPECT_TRUE(e().renderer().finishScreenshots());
}

// A full disk, as far as this process can tell: no file may grow beyond a few bytes.
class TinyFileLimit {
  public:
    TinyFileLimit() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, the
        // write fails with an error instead, much as on a full disk.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old_;
        // Only the soft limit changes; the hard limit copied from the old values lets the
        // destructor raise it again without privileges.
        tiny.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        // Restored after the limit, so the signal's old action is not back while the tiny limit
        // still holds.
        std::signal(SIGXFSZ, oldSignal_);
    }

  private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenWholeWarnsAndLeavesNoFile) {
    e().newImage(scene(), "gray.png", 0, 0);
    const auto file = dir / "full.png";
    ::testing::internal::CaptureStderr();
    bool saved = true;
    {
        // Ends with the inner block, so the limit is lifted before the warnings are read and the
        // folder is searched.
        TinyFileLimit full;
        saved = e().renderer().screenshot(e().stage(), file);
    }
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_NE(warning.find("full.png"), std::string::npos) << warning;
    EXPECT_FALSE(std::filesystem::exists(file));
    // Looks for leftovers under a temporary name too, not just under the final one.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

}  // namespace
