// The real window, on the display there is or on an Xvfb of the test's own: the stage
// stretched to the window, touches mapped back through the stretch, fullscreen toggled, and a
// screenshot of the unstretched stage from the window's renderer.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.hpp"
#include "engine/sdl/platform.hpp"
#include "engine/sdl/window_manager.hpp"
#include "fixtures.hpp"
#include "own_xvfb.hpp"

namespace {

class WindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
#if !defined(__SANITIZE_ADDRESS__)
        xvfb = std::make_unique<sdltest::OwnXvfb>();
#endif
    }
    static void TearDownTestSuite() {
        xvfb.reset();
    }

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display and no Xvfb";
#if defined(__SANITIZE_ADDRESS__)
        // The X11, D-Bus and GL libraries SDL opens at run time keep memory past SDL_Quit and
        // are unloaded before the leak checker looks; the headless tests check our own code.
        GTEST_SKIP() << "the window's system libraries leak under the leak checker";
#endif
        sdltest::writePng(dir / "red.png", 100, 100, {255, 0, 0});
        std::string error;
        platform = engine::sdl::Platform::create({.playVideo = false, .assets = dir.path()},
                                                 console, error);
        ASSERT_TRUE(platform) << error;
        e = std::make_unique<engine::Engine>(platform->renderer(), platform->audio(),
                                             platform->video(), console);
        window = SDL_GetKeyboardFocus();
        for (Uint32 id = 1; window == nullptr && id < 16; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        e.reset();
        platform.reset();
    }
    // Pumps until the window has that size (the X server answers in its own time).
    bool resizeTo(int w, int h) {
        SDL_SetWindowSize(window, w, h);
        for (int i = 0; i < 200; ++i) {
            platform->pumpEvents(*e);
            int aw = 0, ah = 0;
            SDL_GetWindowSize(window, &aw, &ah);
            if (aw == w && ah == h) return true;
            SDL_Delay(5);
        }
        return false;
    }

    static inline std::unique_ptr<sdltest::OwnXvfb> xvfb;
    sdltest::TempDir dir;
    engine::Console console;
    std::unique_ptr<engine::sdl::Platform> platform;
    std::unique_ptr<engine::Engine> e;
    SDL_Window* window = nullptr;
};

TEST_F(WindowTest, OpensTitledAtTheStageSize) {
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Quarn");
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 600);
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
}

TEST_F(WindowTest, TouchesMapBackThroughTheStretch) {
    ASSERT_TRUE(resizeTo(512, 900));
    auto& picture = e->newImageRect(e->stage().scenes(), "red.png", 0, 0, {1024, 600});
    std::vector<engine::Vec2> seen;
    picture.setTouchHandler([&](const engine::TouchEvent& t) {
        seen.push_back({t.x, t.y});
        return true;
    });
    picture.setListening(true);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = SDL_GetWindowID(window);
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 128;
    down.button.y = 675;
    SDL_PushEvent(&down);
    EXPECT_TRUE(platform->pumpEvents(*e));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(seen[0].x, 256);  // a quarter of the width
    EXPECT_DOUBLE_EQ(seen[0].y, 450);  // three quarters of the height
}

TEST_F(WindowTest, ScreenshotIsTheUnstretchedStage) {
    ASSERT_TRUE(resizeTo(700, 700));
    e->newImage(e->stage().scenes(), "red.png", 10, 20);
    platform->present(*e);
    const auto file = dir / "shot.png";
    ASSERT_TRUE(e->renderer().screenshot(e->stage(), file));
    const sdltest::Picture shot(file);
    ASSERT_EQ(shot.width(), 1024);
    ASSERT_EQ(shot.height(), 600);
    EXPECT_TRUE(sdltest::near(shot.at(15, 25), {255, 0, 0})) << shot.at(15, 25);
    EXPECT_TRUE(sdltest::near(shot.at(105, 115), {255, 0, 0})) << shot.at(105, 115);
    EXPECT_TRUE(sdltest::near(shot.at(115, 25), {0, 0, 0})) << shot.at(115, 25);
    EXPECT_TRUE(sdltest::near(shot.at(15, 125), {0, 0, 0})) << shot.at(15, 125);
}

// The software renderer's window lays a cross-fade's two pictures itself, with the translucent
// pictures and texts above them in the same pass, copies a picture shown whole without black
// beneath it and clears what nothing covers; the screenshot is drawn by SDL alone, into a texture:
// the two agree in every pixel, frame after frame.
TEST_F(WindowTest, TheWindowsFramesAreTheFramesSdlDraws) {
    ASSERT_TRUE(sdltest::runFfmpeg("-f lavfi -i testsrc=size=1024x600 -frames:v 1 " +
                                   (dir / "from.jpg").string()));
    ASSERT_TRUE(sdltest::runFfmpeg("-f lavfi -i testsrc2=size=1024x600 -frames:v 1 " +
                                   (dir / "to.jpg").string()));
    sdltest::writeSpeckledPng(dir / "over.png", 120, 80, 200);
    engine::Image& from = e->newImage(e->stage().scenes(), "from.jpg", 0, 0);
    engine::Image& to = e->newImage(e->stage().scenes(), "to.jpg", 0, 0);
    e->newImage(e->stage().overlay(), "over.png", 300, 200);
    e->newImage(e->stage().overlay(), "over.png", 1000, 590);  // the same, part off the stage
    engine::Image& offStage = e->newImage(e->stage().overlay(), "from.jpg", 40, 30);
    // Texts as the game shows them, a dark one beneath a light one, one part off the stage;
    // and one faded, which SDL blends otherwise.
    engine::TextStyle dark;
    dark.color = {0, 0, 0};
    const std::string lines = "A line of text over the pictures,\nand a second, longer line.";
    e->newText(e->stage().overlay(), lines, 301, 251, dark);
    e->newText(e->stage().overlay(), lines, 300, 250);
    e->newText(e->stage().overlay(), lines, 900, 570);
    e->newText(e->stage().overlay(), lines, 200, 100).alpha = 0.5;
    const auto differingPixels = [&] {
        platform->present(*e);
        const auto file = dir / "shot.png";
        if (!e->renderer().screenshot(e->stage(), file)) return -1;
        const sdltest::Picture shot(file);
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (shown == nullptr || shown->format->format != SDL_PIXELFORMAT_RGB888 ||
            shown->w != 1024) {
            return -1;
        }
        int differ = 0;
        for (int y = 0; y < 600; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(shown->pixels) + std::ptrdiff_t{y} * shown->pitch);
            for (int x = 0; x < 1024; ++x) {
                const sdltest::Rgb want = shot.at(x, y);
                const sdltest::Rgb got{static_cast<int>(row[x] >> 16 & 0xff),
                                       static_cast<int>(row[x] >> 8 & 0xff),
                                       static_cast<int>(row[x] & 0xff)};
                if (got.r != want.r || got.g != want.g || got.b != want.b) ++differ;
            }
        }
        return differ;
    };
    from.alpha = 0.65;
    to.alpha = 0.35;
    offStage.alpha = 0.5;  // part off the stage
    EXPECT_EQ(differingPixels(), 0) << "a cross-fade";
    to.alpha = 0;
    from.alpha = 1;
    offStage.alpha = 1;
    EXPECT_EQ(differingPixels(), 0) << "pictures shown whole";
    from.alpha = 0;
    offStage.removeSelf();
    EXPECT_EQ(differingPixels(), 0) << "black beneath a translucent picture";
}

// A frame that changes in part is put on the screen in part, stretched to the window: the screen
// shows the whole frame drawn, what moved and what stayed.
TEST_F(WindowTest, TheScreenShowsEveryFrameWhereOnlyAPartOfItIsPut) {
    ASSERT_TRUE(resizeTo(800, 500));
    ASSERT_TRUE(sdltest::runFfmpeg("-f lavfi -i testsrc=size=1024x600 -frames:v 1 " +
                                   (dir / "below.jpg").string()));
    e->newImage(e->stage().scenes(), "below.jpg", 0, 0);
    engine::Image& moving = e->newImage(e->stage().overlay(), "red.png", 100, 100);
    const auto screenDiffers = [&] {
        platform->present(*e);
        int width = 0;
        const std::vector<std::uint32_t> screen = sdltest::windowOnScreen(window, width);
        SDL_Surface* drawn = SDL_GetWindowSurface(window);
        if (screen.empty() || drawn == nullptr || width != drawn->w ||
            static_cast<int>(screen.size()) != drawn->w * drawn->h) {
            return -1;
        }
        int differ = 0;
        for (int y = 0; y < drawn->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(drawn->pixels) + std::ptrdiff_t{y} * drawn->pitch);
            for (int x = 0; x < drawn->w; ++x) {
                if ((row[x] & 0xffffffu) != screen[std::size_t(y) * std::size_t(width) + x])
                    ++differ;
            }
        }
        return differ;
    };
    EXPECT_EQ(screenDiffers(), 0) << "the first frame";
    moving.x = 700;
    moving.y = 300;
    EXPECT_EQ(screenDiffers(), 0) << "the picture moved";
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
    auto press = [&](SDL_Keycode key, Uint16 mod) {
        sdltest::pushKey(window, SDL_KEYDOWN, key, mod);
        platform->pumpEvents(*e);
        return platform->isFullscreen();
    };
    EXPECT_TRUE(press(SDLK_F11, KMOD_NONE));
    EXPECT_FALSE(press(SDLK_F11, KMOD_NONE));
    EXPECT_FALSE(press(SDLK_RETURN, KMOD_NONE));  // Enter alone does nothing
    EXPECT_TRUE(press(SDLK_RETURN, KMOD_LALT));
    EXPECT_FALSE(press(SDLK_RETURN, KMOD_RALT));
}

// Fullscreen fills the screen, and the game draws for the size the screen shows: also without a
// window manager (the test's own Xvfb), where nobody answers SDL's fullscreen request.
TEST_F(WindowTest, FullscreenDrawsForTheSizeTheWindowHasOnTheScreen) {
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen), 0);
    const auto settlesAt = [&](int w, int h) {
        for (int i = 0; i < 200; ++i) {
            platform->pumpEvents(*e);
            int sw = 0, sh = 0, ow = 0, oh = 0;
            sdltest::windowSizeOnScreen(window, sw, sh);
            SDL_GetRendererOutputSize(SDL_GetRenderer(window), &ow, &oh);
            if (sw == w && sh == h && ow == w && oh == h) return true;
            SDL_Delay(5);
        }
        return false;
    };
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_F11, KMOD_NONE);
    platform->pumpEvents(*e);
    EXPECT_TRUE(settlesAt(screen.w, screen.h));
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE);
    platform->pumpEvents(*e);
    EXPECT_TRUE(settlesAt(1024, 600));
}

// The mouse moving over the window, as SDL reports it, turns the pointer into a hand exactly
// where a touch would be taken; the question goes to the engine's hit test.
TEST_F(WindowTest, ThePointerIsAHandOverWhatATouchWouldTake) {
    ASSERT_TRUE(resizeTo(512, 300));  // half the stage each way
    auto& button = e->newImageRect(e->stage().scenes(), "red.png", 100, 100, {200, 100});
    button.setTouchHandler([](const engine::TouchEvent&) { return true; });
    button.setListening(true);
    auto& region = e->newImageRect(e->stage().scenes(), "red.png", 600, 0, {424, 600});
    region.setTouchHandler([](const engine::TouchEvent&) { return true; });
    region.setHitShape({.takes = [](engine::Vec2 p) { return p.y < 300; }});
    region.setListening(true);
    auto handAt = [&](int x, int y) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = SDL_GetWindowID(window);
        motion.motion.x = x;
        motion.motion.y = y;
        SDL_PushEvent(&motion);
        platform->pumpEvents(*e);
        return platform->showsHandCursor();
    };
    EXPECT_TRUE(handAt(100, 75));    // the button's middle, at (200, 150) on the stage
    EXPECT_FALSE(handAt(40, 40));    // beside it
    EXPECT_TRUE(handAt(400, 100));   // the region's upper half
    EXPECT_FALSE(handAt(400, 200));  // its lower half takes nothing
    EXPECT_TRUE(handAt(100, 75));
    button.alpha = 0;  // a button faded out takes nothing, though the pointer has not moved
    platform->pumpEvents(*e);
    EXPECT_FALSE(platform->showsHandCursor());
}

TEST_F(WindowTest, KeysReachTheEngineAndEscapeLeavesFullscreen) {
    std::vector<std::string> heard;
    e->setKeyHandler([&](engine::Key key, engine::KeyPhase phase) {
        heard.push_back(std::string(engine::keyName(key)) +
                        (phase == engine::KeyPhase::Down ? "+" : "-"));
        return true;
    });
    auto send = [&](Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        sdltest::pushKey(window, type, key, mod, repeat);
        platform->pumpEvents(*e);
    };
    send(SDL_KEYDOWN, SDLK_SPACE);
    send(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, 1);  // a held key's repeat is not a new press
    send(SDL_KEYUP, SDLK_SPACE);
    send(SDL_KEYDOWN, SDLK_RIGHT);
    send(SDL_KEYDOWN, SDLK_KP_ENTER);
    send(SDL_KEYDOWN, SDLK_h);
    send(SDL_KEYUP, SDLK_h);
    send(SDL_KEYDOWN, SDLK_v);
    send(SDL_KEYDOWN, SDLK_a);
    send(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);  // fullscreen, not the game's Enter
    EXPECT_EQ(heard,
              (std::vector<std::string>{"space+", "space-", "right+", "enter+", "h+", "h-", "v+"}));
    EXPECT_TRUE(platform->isFullscreen());
    send(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_FALSE(platform->isFullscreen());
    send(SDL_KEYDOWN, SDLK_ESCAPE);  // and only leaves it
    EXPECT_FALSE(platform->isFullscreen());
}

TEST_F(WindowTest, TheRevealDrawsALightOutlineRoundWhatTakesTouches) {
    sdltest::writePng(dir / "dark.png", 100, 100, {20, 20, 60});
    e->newImageRect(e->stage().scenes(), "dark.png", 0, 0, {1024, 600});
    auto& button = e->newImageRect(e->stage().scenes(), "dark.png", 200, 100, {300, 200});
    button.setTouchHandler([](const engine::TouchEvent&) { return true; });
    button.setListening(true);
    const auto file = dir / "reveal.png";
    e->setRevealing(true);
    ASSERT_TRUE(e->renderer().screenshot(e->stage(), file));
    {
        const sdltest::Picture shot(file);
        const sdltest::Rgb edge = shot.at(350, 100), inside = shot.at(350, 200);
        EXPECT_GT(edge.r + edge.g + edge.b, 600) << edge;  // light on the top edge
        EXPECT_TRUE(sdltest::near(inside, {20, 20, 60})) << inside;
        EXPECT_TRUE(sdltest::near(shot.at(100, 100), {20, 20, 60})) << shot.at(100, 100);
    }
    e->setRevealing(false);
    ASSERT_TRUE(e->renderer().screenshot(e->stage(), file));
    const sdltest::Picture shot(file);
    EXPECT_TRUE(sdltest::near(shot.at(350, 100), {20, 20, 60})) << shot.at(350, 100);
}

// Uncovered, the window is drawn again though its picture did not change.
TEST_F(WindowTest, AnUncoveredWindowIsDrawnAgain) {
    e->newImage(e->stage().scenes(), "red.png", 0, 0);
    platform->present(*e);
    const std::int64_t before = platform->framesDrawn();
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(window);
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    platform->pumpEvents(*e);
    platform->present(*e);
    EXPECT_GT(platform->framesDrawn(), before);
}
// The game's own loop, asleep while nothing is due: its timer fires in the frame it fires in
// headless, and a key or a signal that comes meanwhile wakes it.
TEST_F(WindowTest, TheLoopAsleepWhileNothingIsDueKeepsTheClockAndWakesForKeysAndSignals) {
    e->newImage(e->stage().scenes(), "red.png", 0, 0);
    std::vector<std::string> heard;
    auto note = [&](const std::string& what) {
        heard.push_back(what + " in frame " + std::to_string(e->frameCount()));
    };
    e->setKeyHandler([&](engine::Key, engine::KeyPhase) {
        note("key");
        return true;
    });
    e->setAppEventHandler([&](engine::AppEvent event) {
        if (event == engine::AppEvent::Exit) note("exit");
    });
    // Runs until a timer has fired, or the game quits.
    auto loop = [&] {
        while (platform->pumpEvents(*e)) {
            e->advanceFrame();
            platform->present(*e, engine::Pacing::SleepWhileIdle);
            if (!heard.empty() && heard.back().rfind("timer", 0) == 0) return;
        }
    };
    // Behind it, a timer due at once, so that the loop wakes to look.
    const engine::Life owner;
    auto timer = [&](double ms, const std::string& what) {
        e->after(
            ms,
            [&, what] {
                note(what);
                e->after(
                    0, [] {}, owner.token());
            },
            owner.token());
    };
    timer(500, "timer");
    loop();
    EXPECT_EQ(heard, (std::vector<std::string>{"timer in frame 30"}));

    // Nothing is due but a guard, long after: only the key can end this sleep early.
    heard.clear();
    timer(20000, "timer: the key or the signal never woke the loop");
    std::thread typist([&] {
        SDL_Delay(100);
        sdltest::pushKey(window, SDL_KEYDOWN, SDLK_v);
        SDL_Delay(100);
        kill(getpid(), SIGTERM);
    });
    loop();
    typist.join();
    ASSERT_EQ(heard.size(), 2u) << heard.back();
    EXPECT_EQ(heard[0].rfind("key", 0), 0u) << heard[0];
    EXPECT_EQ(heard[1].rfind("exit", 0), 0u) << heard[1];
    // Woken by the signal itself, not by the guard's time coming (some 1,200 frames on).
    const std::string& exit = heard[1];
    EXPECT_LT(std::stoll(exit.substr(exit.rfind(' ') + 1)), 600) << exit;
    EXPECT_FALSE(platform->pumpEvents(*e));
}

// Xvfb's OpenGL is Mesa drawing on the CPU, ten times slower at the game's frames than SDL's
// own software renderer, which the window then takes.
TEST_F(WindowTest, OnAScreenDrawnOnTheCpuTheWindowDrawsWithSdlsSoftwareRenderer) {
    if (!xvfb || !xvfb->isRunning()) GTEST_SKIP() << "the display is not the test's own Xvfb";
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(window), &info), 0) << SDL_GetError();
    EXPECT_STREQ(info.name, "software");
}

}  // namespace
