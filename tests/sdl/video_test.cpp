// Videos in headless-with-video mode: paced by the game clock, completion reported; a file that
// cannot be played completes after 1500 ms, like the no-video mode.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sdl/ffmpeg_video.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/sound_format.hpp"
#include "fixtures.hpp"
#include "headless_game.hpp"

namespace {

using sdltest::Rgb;

// Fixture for the tests below: the sample videos are made once for the whole suite, and each test
// then builds its own game or player on the shared folder. Files a test adds stay there for the
// tests after it, so a name may be reused only for the same content.
class VideoTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // One second: ten red pictures, 4:3, with a tone.
        folder = std::make_unique<sdltest::TempDir>();
        // The result is kept rather than asserted here. The second command runs only if this one
        // succeeded, and SetUp fails each test when either did not.
        made = sdltest::runFfmpeg(
            "-f lavfi -i color=c=red:size=64x48:rate=10:duration=1 "
            "-f lavfi -i sine=frequency=440:duration=1 -c:v libx264 -pix_fmt yuv420p "
            "-c:a aac -shortest " +
            (*folder / "red.mp4").string());
        // The same with its index first, so that a cut copy still opens.
        made = made && sdltest::runFfmpeg("-i " + (*folder / "red.mp4").string() +
                                          " -c copy -movflags +faststart " +
                                          (*folder / "indexed.mp4").string());
    }
    static void TearDownTestSuite() { folder.reset(); }
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs against a
    // missing video.
    void SetUp() override { ASSERT_TRUE(made) << "the ffmpeg command could not make a video"; }

    const std::filesystem::path& dir() { return folder->path(); }

    // Plays `file` from game time 0 and returns the game time at which it completed.
    double playToCompletion(sdltest::HeadlessGame& game, const std::string& file) {
        // Minus one means not completed yet; game time starts at 0, so no real completion can be
        // mistaken for it.
        double completedAt = -1;
        game.engine->video().play(file, [&] { completedAt = game.engine->now(); });
        EXPECT_TRUE(game.engine->video().isPlaying());
        // The 5000 ms limit ends the loop when a completion never comes; the caller then gets -1
        // and the isPlaying check after the loop fails too.
        while (completedAt < 0 && game.engine->now() < 5000) {
            game.engine->advanceFrame();
            // The callback may have run inside this very frame, so the video must still be playing
            // only if it has not.
            if (completedAt < 0) {
                EXPECT_TRUE(game.engine->video().isPlaying());
            }
        }
        EXPECT_FALSE(game.engine->video().isPlaying());
        return completedAt;
    }

    static inline std::unique_ptr<sdltest::TempDir> folder;
    static inline bool made = false;
};

TEST_F(VideoTest, PlaysOnceToItsCompletionPacedByTheGameClock) {
    sdltest::HeadlessGame game(dir(), /*video=*/true);
    // A cast to a reference throws if the engine holds another kind of video, which fails the test
    // instead of going on with a null pointer.
    auto& video = dynamic_cast<engine::sdl::FfmpegVideo&>(game.engine->video());
    EXPECT_TRUE(video.canPlayVideo());
    const double completedAt = playToCompletion(game, "red.mp4");
    // Ten pictures of 100 ms each, the last shown until 1000 ms.
    EXPECT_GE(completedAt, 1000 - 1e-6);
    // Completion is noticed on a frame, so it may come up to one frame of 1000/60 ms, about 16.7
    // ms, after the last picture ends. The 1e-6 allows for rounding in the summed frame times.
    EXPECT_LT(completedAt, 1000 + 1000.0 / 60 + 1e-6);
    EXPECT_EQ(video.picturesShown(), 10);
}

TEST_F(VideoTest, ShowsFullScreenAboveEverythingWhilePlaying) {
    sdltest::writePng(dir() / "white.png", 1024, 600, {255, 255, 255});
    sdltest::HeadlessGame game(dir(), /*video=*/true);
    auto& e = *game.engine;
    // White over the whole stage, in the overlay: any of it showing during the video would mean
    // the video is not on top.
    e.newImage(e.stage().overlay(), "white.png", 0, 0);
    e.video().play("red.mp4", [] {});
    game.runUntil(500);
    const auto during = dir() / "during.png";
    ASSERT_TRUE(e.renderer().screenshot(e.stage(), during));
    // 64 x 48 fits the stage's height: 800 x 600 in the middle, black on either side.
    const sdltest::Picture shot(during);
    // The tolerance of 40 is for the colour lost in converting to yuv420p and compressing.
    EXPECT_TRUE(sdltest::near(shot.at(512, 300), {255, 0, 0}, 40)) << shot.at(512, 300);
    // The height sets the scale, 600 / 48 = 12.5, so the width is 64 * 12.5 = 800 and the bars are
    // (1024 - 800) / 2 = 112 wide. x = 120 is therefore just inside the picture and x = 50 in the
    // left bar.
    EXPECT_TRUE(sdltest::near(shot.at(120, 10), {255, 0, 0}, 40)) << shot.at(120, 10);
    EXPECT_TRUE(sdltest::near(shot.at(50, 300), {0, 0, 0})) << shot.at(50, 300);

    // Past the video's end at 1000 ms, so the white image must be visible again.
    game.runUntil(1100);
    const auto after = dir() / "after.png";
    ASSERT_TRUE(e.renderer().screenshot(e.stage(), after));
    EXPECT_TRUE(sdltest::near(sdltest::Picture(after).at(512, 300), {255, 255, 255}));
}

// Each picture of the video is drawn as it comes, and the stage once more when it has gone;
// between its pictures nothing is drawn again.
TEST_F(VideoTest, EachPictureIsDrawnOnceAndTheStageAfterIt) {
    sdltest::HeadlessGame game(dir(), /*video=*/true);
    auto& e = *game.engine;
    auto& renderer = dynamic_cast<engine::sdl::SdlRenderer&>(e.renderer());
    // Draws the stage once before counting, so that its own first drawing is not taken for one of
    // the video's.
    renderer.present(e.stage());
    const std::int64_t before = renderer.framesDrawn();
    bool done = false;
    e.video().play("red.mp4", [&] { done = true; });
    while (!done) {
        e.advanceFrame();
        // Presents on every game frame, about 60 in the second, although only 11 of them have
        // something new to draw.
        renderer.present(e.stage());
    }
    EXPECT_EQ(renderer.framesDrawn() - before, 10 + 1);
}

TEST_F(VideoTest, SoundTrackGoesToTheMixer) {
    // Must be set before the mixer is made, so that SDL opens its dummy device and needs no sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Console console;
    engine::sdl::MixerAudio audio(dir(), console, true);
    ASSERT_NE(audio.videoSound(), nullptr);
    // No renderer: only the sound is looked at here.
    engine::sdl::FfmpegVideo video(std::make_shared<engine::sdl::RenderDevice>(), dir(), console,
                                   audio.videoSound());
    video.play("red.mp4", [] {});
    // No engine runs here, so the test moves the player's clock to 500 ms itself.
    video.update(500);
    // Half a second of the tone is decoded by now, far more than the device takes meanwhile.
    const std::size_t halfSecond = engine::sdl::kOutputRate * engine::sdl::kOutputFrameBytes / 2;
    // Half of the half second is enough, which leaves room for what the device has already taken.
    EXPECT_GT(audio.videoSound()->queued(), halfSecond / 2);
}

TEST_F(VideoTest, TouchesAreBlockedWhilePlaying) {
    sdltest::writePng(dir() / "white.png", 1024, 600, {255, 255, 255});
    sdltest::HeadlessGame game(dir(), /*video=*/true);
    auto& e = *game.engine;
    auto& picture = e.newImage(e.stage().scenes(), "white.png", 0, 0);
    int touches = 0;
    // The comma expression counts the touch and then returns true.
    picture.setTouchHandler([&](const engine::TouchEvent&) { return ++touches, true; });
    picture.setListening(true);
    e.video().play("red.mp4", [] {});
    e.touch(engine::TouchPhase::Began, 100, 100);
    EXPECT_EQ(touches, 0);
    game.runUntil(1100);
    e.touch(engine::TouchPhase::Began, 100, 100);
    // The same touch now arrives, which shows that the earlier zero came from the video and not
    // from a picture that never listens.
    EXPECT_EQ(touches, 1);
}

TEST_F(VideoTest, UnplayableFilesCompleteAfterTheNoVideoWait) {
    {
        std::ifstream in(dir() / "red.mp4", std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // An MP4 normally has its index at the end, so the first half of the file lacks it and
        // cannot be opened. The temporary stream closes at the end of the statement, so the file
        // is complete before it is played.
        std::ofstream(dir() / "truncated.mp4", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        std::ofstream(dir() / "text.mp4") << "not a video at all";
    }
    for (const char* file : {"truncated.mp4", "text.mp4", "missing.mp4"}) {
        SCOPED_TRACE(file);
        sdltest::HeadlessGame game(dir(), /*video=*/true);
        ::testing::internal::CaptureStderr();
        const double completedAt = playToCompletion(game, file);
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        // 1500 ms is exactly 90 frames of 1000/60 ms, so the wait ends on a frame and only
        // rounding is allowed for.
        EXPECT_NEAR(completedAt, engine::Video::kNoVideoMs, 1e-6);
        EXPECT_NE(warnings.find(file), std::string::npos) << warnings;
    }
}

// FFmpeg is loaded with the first video; where its libraries are missing, that is said once
// and every video is the no-video wait.
TEST_F(VideoTest, WithoutFfmpegsLibrariesEveryVideoIsTheNoVideoWait) {
    engine::Console console;
    engine::sdl::FfmpegVideo video(std::make_shared<engine::sdl::RenderDevice>(), dir(), console,
                                   nullptr, {"libavformat.so.0-not-installed"});
    ::testing::internal::CaptureStderr();
    int completed = 0;
    // The second start lies after the first wait has ended at 1500, so the two plays do not
    // overlap.
    for (const double start : {0.0, 2000.0}) {
        // The clock is set before play, since the wait is expected to run from this time: 2000 to
        // 3500 in the second round.
        video.update(start);
        video.play("red.mp4", [&] { ++completed; });
        EXPECT_TRUE(video.isPlaying());
        video.update(start + engine::Video::kNoVideoMs - 1);
        EXPECT_TRUE(video.isPlaying());
        video.update(start + engine::Video::kNoVideoMs);
        EXPECT_FALSE(video.isPlaying());
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(completed, 2);
    const std::string missing = "no video can be played: libavformat.so.0-not-installed";
    EXPECT_NE(warnings.find(missing), std::string::npos) << warnings;
    // The first and the last match are the same place, so two plays gave one message.
    EXPECT_EQ(warnings.find(missing), warnings.rfind(missing)) << warnings;
}

TEST_F(VideoTest, CutShortVideoPlaysWhatItHasAndCompletes) {
    {
        std::ifstream in(dir() / "indexed.mp4", std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // With the index in front, three quarters of the file still opens, but the last pictures'
        // data is gone.
        std::ofstream(dir() / "cut.mp4", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size() * 3 / 4));
    }
    sdltest::HeadlessGame game(dir(), /*video=*/true);
    auto& video = dynamic_cast<engine::sdl::FfmpegVideo&>(game.engine->video());
    const double completedAt = playToCompletion(game, "cut.mp4");
    EXPECT_GT(video.picturesShown(), 0);
    EXPECT_LT(video.picturesShown(), 10);
    EXPECT_GT(completedAt, 0);
    // The video ends when its pictures run out, neither at the full length nor after the 1500 ms
    // wait.
    EXPECT_LT(completedAt, 1000);
}

TEST_F(VideoTest, ANewVideoReplacesOneUnderWay) {
    // Replaces first a video that is really playing, then one that is only waiting out its 1500
    // ms.
    for (const char* first : {"red.mp4", "missing.mp4"}) {
        SCOPED_TRACE(first);
        sdltest::HeadlessGame game(dir(), /*video=*/true);
        ::testing::internal::CaptureStderr();
        std::vector<std::string> completed;
        game.engine->video().play(first, [&] { completed.push_back("first"); });
        game.runUntil(500);
        game.engine->video().play("red.mp4", [&] { completed.push_back("second"); });
        // Long enough for both to have ended: the second at about 500 + 1000 ms, and the first,
        // had it not been replaced, by 1500 ms at the latest.
        game.runUntil(3000);
        ::testing::internal::GetCapturedStderr();
        // The replaced video's callback must not run at all, neither at the replacement nor later.
        EXPECT_EQ(completed, std::vector<std::string>{"second"});
    }
}

TEST_F(VideoTest, HeadlessWithoutVideoTakesTheNoVideoPath) {
    sdltest::HeadlessGame game(dir());
    EXPECT_FALSE(game.engine->video().canPlayVideo());
    // The file is playable, so the 1500 ms can only come from the mode and not from a failure to
    // open it.
    EXPECT_NEAR(playToCompletion(game, "red.mp4"), engine::Video::kNoVideoMs, 1e-6);
}

}  // namespace
