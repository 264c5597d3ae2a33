// The whole game in a real window (on an Xvfb of the test's own when there is no display): the
// pointer moved by the X server turns into a hand over a button and over a room's region, and H
// held from the keyboard outlines them. With QUARN_DESKTOP_SHOTS set to a folder, each step is
// also written there as the stage and as the X screen with its pointer, to be looked at.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../sdl/fixtures.hpp"
#include "../sdl/own_xvfb.hpp"
#include "engine/sdl/platform.hpp"
#include "engine/testing/harness.hpp"
#include "game/all_scenes.hpp"
#include "rooms/registration.hpp"
#include "shell/session/game.hpp"

namespace {

constexpr const char* kRoom = "DesktopRoom";
constexpr const char* kRoomPicture = "HouseMorning/NessaSmile.jpg";

// A room with one region that leads on and one whose condition does not hold.
const rooms::RoomRow& room() {
    static const rooms::RoomRow row{
        .scene = kRoom,
        .picture = kRoomPicture,
        .hotspots = {{{.left = 100, .top = 60, .right = 400, .bottom = 300}, shell::kStartMenu},
                     {{.left = 600, .top = 350},
                      shell::kStartMenu,
                      rooms::kWalk,
                      {.recorded = {"neverRecorded"}}}},
    };
    return row;
}

// Whether a colour is the reveal's light line, drawn nearly opaque over the picture.
bool isOutline(sdltest::Rgb c) {
    return sdltest::near(c, {255, 240, 170}, 40);
}

class DesktopTest : public ::testing::Test {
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
        GTEST_SKIP() << "the window's system libraries leak under the leak checker";
#endif
        std::string error;
        platform = engine::sdl::Platform::create(
            {.playVideo = false, .assets = engine::testing::testAssetsDir()}, console, error);
        ASSERT_TRUE(platform) << error;
        engine = std::make_unique<engine::Engine>(platform->renderer(), platform->audio(),
                                                  platform->video(), console);
        game = std::make_unique<shell::Game>(
            *engine, saves.path(),
            [](shell::SceneRegistry& registry, shell::Services& services) {
                game::registerAllScenes(registry, services);
                rooms::registerRoom(registry, services, room());
            },
            &platform->speech());
        game->boot();
        window = SDL_GetKeyboardFocus();
        for (Uint32 id = 1; window == nullptr && id < 16; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
        SDL_RaiseWindow(window);
    }
    void TearDown() override {
        game.reset();
        engine.reset();
        platform.reset();
    }

    // The desktop loop, for `ms` of game time.
    void play(double ms) {
        const double until = engine->now() + ms;
        while (engine->now() < until) {
            platform->pumpEvents(*engine);
            engine->advanceFrame();
            platform->present(*engine);
        }
    }
    // Moves the X pointer over a stage point; true once the pointer shows the hand or the arrow
    // asked for (the X server reports the move in its own time).
    bool pointerBecomes(double x, double y, bool hand) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_WarpMouseInWindow(window, static_cast<int>(x * w / 1024),
                              static_cast<int>(y * h / 600));
        for (int i = 0; i < 100; ++i) {
            play(1000.0 / 60);
            if (platform->showsHandCursor() == hand) return true;
            SDL_Delay(5);
        }
        return false;
    }
    void key(Uint32 type, SDL_Keycode key) {
        sdltest::pushKey(window, type, key);
        play(50);
    }
    // The stage as the renderer draws it; and, when asked for, the X screen with its pointer.
    sdltest::Picture shot(const std::string& name) {
        const std::filesystem::path file = shots.path() / (name + ".png");
        EXPECT_TRUE(engine->renderer().screenshot(engine->stage(), file));
        if (const char* keep = std::getenv("QUARN_DESKTOP_SHOTS")) {
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + "-stage.png"),
                                       std::filesystem::copy_options::overwrite_existing);
            sdltest::runFfmpeg("-f x11grab -draw_mouse 1 -i " +
                               std::string(std::getenv("DISPLAY")) + " -frames:v 1 " +
                               (std::filesystem::path(keep) / (name + "-screen.png")).string());
        }
        return sdltest::Picture(file);
    }

    static inline std::unique_ptr<sdltest::OwnXvfb> xvfb;
    engine::Console console;
    sdltest::TempDir saves;
    sdltest::TempDir shots;
    std::unique_ptr<engine::sdl::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<shell::Game> game;
    SDL_Window* window = nullptr;
};

TEST_F(DesktopTest, OnTheStartMenuTheButtonsShowTheHandAndTheRevealOutlinesThem) {
    play(3000);  // New Game has come down to a centre y of 350
    EXPECT_TRUE(pointerBecomes(512, 350, true)) << "over New Game";
    shot("menu-hand");
    EXPECT_TRUE(pointerBecomes(900, 250, false)) << "beside the buttons";
    EXPECT_TRUE(pointerBecomes(512, 470, true)) << "over Options & Extras";

    key(SDL_KEYDOWN, SDLK_h);
    {
        const sdltest::Picture held = shot("menu-reveal");
        EXPECT_TRUE(isOutline(held.at(512, 322))) << "New Game's top edge " << held.at(512, 322);
        EXPECT_FALSE(isOutline(held.at(512, 350))) << held.at(512, 350);
    }
    key(SDL_KEYUP, SDLK_h);
    const sdltest::Picture letGo = shot("menu-after");
    EXPECT_FALSE(isOutline(letGo.at(512, 322))) << letGo.at(512, 322);
}

TEST_F(DesktopTest, InARoomOnlyARegionThatWouldActShowsTheHandAndIsOutlined) {
    engine->director().gotoScene(kRoom, engine::Transition::Instant);
    play(100);
    EXPECT_TRUE(pointerBecomes(250, 150, true)) << "inside the region";
    shot("room-hand");
    EXPECT_TRUE(pointerBecomes(700, 450, false)) << "its condition does not hold";
    EXPECT_TRUE(pointerBecomes(390, 290, true));
    EXPECT_TRUE(pointerBecomes(410, 290, false)) << "past its right side";

    key(SDL_KEYDOWN, SDLK_h);
    const sdltest::Picture held = shot("room-reveal");
    key(SDL_KEYUP, SDLK_h);
    EXPECT_TRUE(isOutline(held.at(250, 300))) << held.at(250, 300);
    EXPECT_TRUE(isOutline(held.at(100, 150))) << held.at(100, 150);
    EXPECT_FALSE(isOutline(held.at(250, 150))) << held.at(250, 150);
    EXPECT_FALSE(isOutline(held.at(600, 450))) << "no outline for a region that would not act";
}

}  // namespace
