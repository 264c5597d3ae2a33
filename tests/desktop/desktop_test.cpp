// The whole game in a real window (on an Xvfb of the test's own when there is no display): the
// pointer moved by the X server turns into a hand over a button and over a room's region, and H
// held from the keyboard outlines them. With QUARN_DESKTOP_SHOTS set to a folder, each step is
// also written there as the stage and as the X screen with its pointer, to be looked at.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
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
        .hotspots = {{"the way out",
                      {.left = 100, .top = 60, .right = 400, .bottom = 300},
                      shell::kStartMenu},
                     {"the way that never opens",
                      {.left = 600, .top = 350},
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

    // The desktop loop, for `ms` of display frames (game time stands still while it is held).
    void play(double ms) {
        const auto until =
            engine->frameCount() + static_cast<std::int64_t>(std::ceil(ms * 60 / 1000));
        while (engine->frameCount() < until) {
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

// A game controller of SDL's own making, plugged in while the game runs, as a player's pad is:
// its buttons are set as a hand would press them.
class VirtualPad {
  public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { unplug(); }
    bool isPlugged() const { return joystick_ != nullptr; }
    void set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void tilt(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }
    void unplug() {
        if (joystick_ == nullptr) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// A virtual pad plugged in while the game runs, and its buttons pressed and let go.
class DesktopPadTest : public DesktopTest {
  protected:
    // True once the game has found it.
    bool plugIn() {
        pad.emplace();
        for (int i = 0; i < 100 && platform->gamepadCount() == 0; ++i) play(1000.0 / 60);
        return pad->isPlugged() && platform->gamepadCount() == 1;
    }
    void press(SDL_GameControllerButton button) {
        pad->set(button, true);
        play(50);
        pad->set(button, false);
        play(50);
    }

    std::optional<VirtualPad> pad;
};

TEST_F(DesktopPadTest, TabEnterAndAPadPluggedInMoveTheFocusAndTouch) {
    play(3000);
    const auto focused = [&] {
        const auto place = engine->placeFocus().current();
        return place ? place->name : std::string("none");
    };
    key(SDL_KEYDOWN, SDLK_TAB);
    key(SDL_KEYUP, SDLK_TAB);
    EXPECT_EQ(focused(), "New Game");
    {
        const sdltest::Picture tabbed = shot("focus-tab");
        EXPECT_TRUE(isOutline(tabbed.at(512, 322)))
            << "New Game's top edge " << tabbed.at(512, 322);
        EXPECT_FALSE(isOutline(tabbed.at(512, 442))) << "Options & Extras' " << tabbed.at(512, 442);
    }

    ASSERT_TRUE(plugIn()) << "the pad plugged in while the game runs: " << SDL_GetError();
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "Options & Extras");
    {
        const sdltest::Picture moved = shot("focus-pad");
        EXPECT_TRUE(isOutline(moved.at(512, 442))) << "Options & Extras' top edge";
        EXPECT_FALSE(isOutline(moved.at(512, 322))) << "New Game's";
    }
    // The stick pushed up and let back goes once, as the D-pad does; held, it goes no further.
    pad->tilt(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    play(200);
    EXPECT_EQ(focused(), "New Game");
    pad->tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    play(50);
    pad->tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    play(50);
    pad->tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    play(50);
    EXPECT_EQ(focused(), "Options & Extras");
    press(SDL_CONTROLLER_BUTTON_A);  // the second level comes in
    play(3000);
    key(SDL_KEYDOWN, SDLK_TAB);
    key(SDL_KEYUP, SDLK_TAB);
    EXPECT_EQ(focused(), "Support & Credits");
    key(SDL_KEYDOWN, SDLK_RETURN);
    key(SDL_KEYUP, SDLK_RETURN);
    play(700);
    EXPECT_EQ(engine->director().currentName(), "creditsMenu");

    pad->unplug();
    for (int i = 0; i < 100 && platform->gamepadCount() == 1; ++i) play(1000.0 / 60);
    EXPECT_EQ(platform->gamepadCount(), 0) << "the pad pulled out";
}

// The text history in a real window: Page Up, the wheel and a pad's left shoulder open it over
// the dimmed stage, and Escape, the wheel turned down past the newest line and B close it.
TEST_F(DesktopPadTest, PageUpTheWheelAndAPadsShoulderOpenTheTextHistory) {
    play(3000);
    const sdltest::Picture before = shot("history-before");
    const auto open = [&] { return engine->stage().isShown("text history"); };
    key(SDL_KEYDOWN, SDLK_PAGEUP);
    key(SDL_KEYUP, SDLK_PAGEUP);
    ASSERT_TRUE(open());
    {
        const sdltest::Picture dimmed = shot("history-open");
        const sdltest::Rgb was = before.at(512, 350), now = dimmed.at(512, 350);
        EXPECT_LT(now.r + now.g + now.b, (was.r + was.g + was.b) / 3) << "the stage is dimmed";
    }
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_FALSE(open());

    const auto wheel = [&](int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(window);
        event.wheel.y = y;
        SDL_PushEvent(&event);
        play(50);
    };
    wheel(1);
    EXPECT_TRUE(open());
    wheel(-1);  // past the newest line, of none
    EXPECT_FALSE(open());

    ASSERT_TRUE(plugIn()) << SDL_GetError();
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_TRUE(open());
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(open());
}

// Back (Select, View), which nothing else takes, is T: readable text on, and off again.
TEST_F(DesktopPadTest, APadsBackButtonTurnsReadableTextOnAndOff) {
    play(3000);
    ASSERT_TRUE(plugIn()) << SDL_GetError();
    const overlay::TextOverlay& text = game->services().text;
    ASSERT_FALSE(text.isReadable());
    press(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(text.isReadable());
    press(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(text.isReadable());
}

TEST_F(DesktopTest, TheFirstMoveOfTheMouseHidesTheFocusAndTheMouseWorksOn) {
    play(3000);
    key(SDL_KEYDOWN, SDLK_TAB);
    key(SDL_KEYUP, SDLK_TAB);
    ASSERT_TRUE(engine->placeFocus().isShown());
    EXPECT_TRUE(pointerBecomes(512, 350, true)) << "over New Game";
    EXPECT_FALSE(engine->placeFocus().isShown());
    const sdltest::Picture moved = shot("focus-mouse");
    EXPECT_FALSE(isOutline(moved.at(512, 322))) << moved.at(512, 322);
}

}  // namespace
