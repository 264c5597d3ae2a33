// The platform's event pump: mouse and finger as the one touch, quitting on a signal, and the
// one line said when there is no display.

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "headless_game.hpp"

namespace {

// Each test on the fixture pushes hand-made SDL events onto SDL's queue or raises a signal, lets
// the platform pump, and compares what the engine's handlers recorded with an expected list.
// Touches reach seen through a listening 1024 x 600 picture on the stage, and suspend, resume and
// exit reach appEvents. Both lists keep growing over the pumps of one test, so an expected list
// covers everything since the last clear. The display test at the end goes without the fixture and
// only tries to create a platform.
struct Seen {
    engine::TouchPhase phase;
    double x, y;
    // Compares the coordinates exactly. That holds here because the tests use whole pixels and
    // fractions such as 0.25 and 0.75, which floating point stores without rounding.
    bool operator==(const Seen&) const = default;
};

// Lets GoogleTest print a failed comparison as phase and position instead of raw bytes. It has to
// stay in the namespace of Seen to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << engine::phaseName(s.phase) << " " << s.x << "," << s.y;
}

class PlatformTest : public ::testing::Test {
  protected:
    // The picture is written before newImage names it, and the handlers go in before a test pumps
    // its first event.
    void SetUp() override {
        sdltest::writePng(dir / "screen.png", 1024, 600, {0, 0, 0});
        game = std::make_unique<sdltest::HeadlessGame>(dir.path());
        auto& screen = e().newImage(e().stage().scenes(), "screen.png", 0, 0);
        screen.setTouchHandler([this](const engine::TouchEvent& t) {
            seen.push_back({t.phase, t.x, t.y});
            return true;
        });
        screen.setListening(true);
        e().setAppEventHandler([this](engine::AppEvent a) { appEvents.push_back(a); });
    }
    engine::Engine& e() { return *game->engine; }

    // A which of SDL_TOUCH_MOUSEID marks the mouse event SDL makes up from a finger; the default 0
    // stands for a real mouse.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                 Uint32 which = 0) {
        SDL_Event ev{};
        ev.type = type;
        ev.button.which = which;
        ev.button.button = button;
        ev.button.x = x;
        ev.button.y = y;
        return ev;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event ev{};
        ev.type = SDL_MOUSEMOTION;
        ev.motion.which = which;
        ev.motion.x = x;
        ev.motion.y = y;
        return ev;
    }
    // SDL gives finger positions as fractions of the window, not pixels: 0.25, 0.75 on 1024 x 600
    // is 256, 450.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.touchId = 1;
        ev.tfinger.fingerId = id;
        ev.tfinger.x = x;
        ev.tfinger.y = y;
        return ev;
    }
    // SDL_PushEvent copies the event, so the vector may go once this returns. One pump handles the
    // whole batch in the order given; the result is false once the platform has quit.
    bool pump(std::vector<SDL_Event> events) {
        for (auto& ev : events) SDL_PushEvent(&ev);
        return game->platform->pumpEvents(e());
    }

    // Declared before game, so destroyed after it: the game never outlasts the folder object its
    // assets path came from.
    sdltest::TempDir dir;
    std::unique_ptr<sdltest::HeadlessGame> game;
    std::vector<Seen> seen;
    std::vector<engine::AppEvent> appEvents;
};

using P = engine::TouchPhase;

TEST_F(PlatformTest, LeftMouseButtonIsOneTouch) {
    EXPECT_TRUE(pump({
        mouseMotion(5, 5),  // not held: no touch
        mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
        mouseMotion(30, 40),
        mouseButton(SDL_MOUSEBUTTONDOWN, 31, 41, SDL_BUTTON_RIGHT),  // other buttons: nothing
        mouseButton(SDL_MOUSEBUTTONUP, 50, 60),
        mouseMotion(70, 80),
    }));
    EXPECT_EQ(seen,
              (std::vector<Seen>{{P::Began, 10, 20}, {P::Moved, 30, 40}, {P::Ended, 50, 60}}));
}

TEST_F(PlatformTest, FirstFingerIsOneTouchAndItsMouseCopyIsPassedOver) {
    EXPECT_TRUE(pump({
        finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
        mouseButton(SDL_MOUSEBUTTONDOWN, 512, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),  // a second finger: nothing
        finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
        finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f),
        mouseMotion(256, 450, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
        finger(SDL_FINGERUP, 7, 0.25f, 0.75f),
        mouseButton(SDL_MOUSEBUTTONUP, 256, 450, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
    }));
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {P::Began, 512, 300}, {P::Moved, 256, 450}, {P::Ended, 256, 450}}));
}

// The wheel comes as keys pressed and let go, up the way the finger went whatever the system's
// "natural" setting; a sideways turn and a held key's repeats are nothing.
TEST_F(PlatformTest, TheWheelAndTheHistorysKeysReachTheGameAsKeys) {
    std::vector<std::string> heard;
    e().setKeyHandler([&](engine::Key key, engine::KeyPhase phase) {
        heard.push_back(std::string(engine::keyName(key)) +
                        (phase == engine::KeyPhase::Down ? " down" : " up"));
        return true;
    });
    const auto wheel = [](int x, int y, bool flipped) {
        SDL_Event ev{};
        ev.type = SDL_MOUSEWHEEL;
        ev.wheel.x = x;
        ev.wheel.y = y;
        ev.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        return ev;
    };
    const auto key = [](SDL_Keycode code, int repeat = 0) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = code;
        ev.key.repeat = static_cast<Uint8>(repeat);
        return ev;
    };
    EXPECT_TRUE(
        pump({wheel(0, 1, false), wheel(0, -2, false), wheel(0, 1, true), wheel(3, 0, false),
              key(SDLK_PAGEUP), key(SDLK_PAGEUP, 1), key(SDLK_t), key(SDLK_ESCAPE)}));
    // A wheel has no release, so each turn gives a down and an up at once, and the turn of -2
    // still gives one pair. The flipped turn of +1 counts as down, and the keys show no up because
    // no SDL_KEYUP was pushed.
    EXPECT_EQ(heard, (std::vector<std::string>{"wheelup down", "wheelup up", "wheeldown down",
                                               "wheeldown up", "wheeldown down", "wheeldown up",
                                               "pageup down", "t down", "escape down"}));
}

TEST_F(PlatformTest, AppEventsFromTheSystem) {
    SDL_Event background{}, foreground{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_Event minimised{}, restored{};
    minimised.type = restored.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    EXPECT_TRUE(pump({background, background, foreground, foreground}));
    // Only a change of state is reported: restored while already running gives nothing, minimised
    // gives Suspend, background while suspended gives nothing, and the last restored gives Resume.
    EXPECT_TRUE(pump({restored, minimised, background, restored}));
    using A = engine::AppEvent;
    EXPECT_EQ(appEvents, (std::vector{A::Suspend, A::Resume, A::Suspend, A::Resume}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(pump({quit}));
    EXPECT_FALSE(game->platform->pumpEvents(e()));  // stays quit, reported once
    EXPECT_EQ(appEvents.back(), engine::AppEvent::Exit);
    // Two suspends, two resumes and a single Exit, although the platform was pumped twice after
    // the quit.
    EXPECT_EQ(appEvents.size(), 5u);
}

TEST_F(PlatformTest, TerminationSignalsQuitWithTheExitEvent) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // The list belongs to the fixture, so the Exit of the SIGTERM round would otherwise still
        // be in it for SIGINT.
        appEvents.clear();
        // A platform that has quit stays quit, so each signal needs a new game, and the handler
        // must be set again on its new engine.
        game = std::make_unique<sdltest::HeadlessGame>(dir.path());
        e().setAppEventHandler([this](engine::AppEvent a) { appEvents.push_back(a); });
        EXPECT_TRUE(game->platform->pumpEvents(e()));
        // raise returns only after the signal handler has run, so the very next pump must already
        // see the request.
        std::raise(signal);
        EXPECT_FALSE(game->platform->pumpEvents(e()));
        EXPECT_EQ(appEvents, (std::vector{engine::AppEvent::Exit}));
    }
}

// Sets an environment variable (or removes it, for null) until the end of the scope.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        // Copied into a string because setenv or unsetenv may invalidate the pointer from getenv.
        // An empty saved_ means the variable was not set, which differs from set to an empty text.
        if (const char* old = std::getenv(name)) saved_ = old;
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }

  private:
    // Not a copy: the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PlatformWithoutDisplay, SaysInOneLineHowToRunHeadless) {
    // SDL's own choice, which falls back on windows nobody sees, and X11 asked for by name.
    for (const char* driver : {static_cast<const char*>(nullptr), "x11"}) {
        SCOPED_TRACE(driver != nullptr ? driver : "SDL's choice");
        // With both display variables gone, neither X11 nor Wayland has a server to find. The
        // guards live in the loop body, so each round restores the environment before the next one
        // starts.
        EnvironmentVariable display("DISPLAY", nullptr);
        EnvironmentVariable wayland("WAYLAND_DISPLAY", nullptr);
        EnvironmentVariable videoDriver("SDL_VIDEODRIVER", driver);
        engine::Console console;
        std::string error;
        auto platform = engine::sdl::Platform::create({}, console, error);
        EXPECT_EQ(platform, nullptr);
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
