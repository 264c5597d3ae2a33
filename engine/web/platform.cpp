#include "engine/web/platform.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <limits>

#include "engine/doubles/no_video.hpp"
#include "engine/sdl/cursor.hpp"
#include "engine/sdl/espeak_speech.hpp"
#include "engine/sdl/gamepads.hpp"
#include "engine/sdl/keyboard.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/touch_input.hpp"
#include "engine/web/browser_video.hpp"
#include "engine/web/page.hpp"
#include "engine/web/page_offline_copy.hpp"

namespace engine::web {

namespace {

constexpr int kStagePixelsWide = static_cast<int>(kStageWidth);
constexpr int kStagePixelsHigh = static_cast<int>(kStageHeight);
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
// A tab brought back after a while runs no backlog of frames: the game goes on from then.
constexpr int kMostFramesACallback = 4;

}  // namespace

struct Platform::Impl {
    Impl(const PlatformOptions& o, engine::Console& c) : options(o), console(c) {}
    ~Impl() {
        if (engine != nullptr) SDL_DelEventWatch(heard, this);
        if (wakeTimeout != 0) emscripten_clear_timeout(wakeTimeout);
        video.reset();
        speech.reset();  // before the sound it speaks into
        renderer.reset();
        audio.reset();
        cursor.reset();
        gamepads.reset();
        if (device->renderer != nullptr) SDL_DestroyRenderer(device->renderer);
        device->renderer = nullptr;
        if (window != nullptr) SDL_DestroyWindow(window);
        if (started) {
            IMG_Quit();
            SDL_Quit();
        }
    }

    bool start(std::string& error);
    void pump();
    void frame();
    void runRestingFrames(double now);
    void scheduleNextFrame();
    void askForFrame();
    static int heard(void* impl, SDL_Event* event);
    void noteScene();

    PlatformOptions options;
    engine::Console& console;
    bool started = false;
    SDL_Window* window = nullptr;
    std::shared_ptr<sdl::RenderDevice> device = std::make_shared<sdl::RenderDevice>();
    std::unique_ptr<sdl::SdlRenderer> renderer;
    std::unique_ptr<sdl::MixerAudio> audio;
    std::unique_ptr<engine::Video> video;
    std::unique_ptr<sdl::EspeakSpeech> speech;
    PageOfflineCopy offline;
    sdl::TouchInput touch;
    std::unique_ptr<sdl::PointerCursor> cursor;
    std::unique_ptr<sdl::Gamepads> gamepads;  // the browser's Gamepad API, through SDL
    std::optional<engine::Vec2> pointer;
    engine::Engine* engine = nullptr;  // while the browser runs the game
    double nextFrameMs = 0;            // when the frame after the engine's current one is due
    std::string sceneShown;
    // Between frame callbacks: one asked of the browser, or the loop resting until `dueFrame`
    // (none: until input comes), with a timeout set to wake it for that frame.
    bool frameAsked = false;
    bool resting = false;
    std::optional<std::int64_t> dueFrame;
    long wakeTimeout = 0;
};

bool Platform::Impl::start(std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL does not start in this page: ") + SDL_GetError();
        return false;
    }
    started = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The canvas keeps the stage's pixels; the page stretches it over the whole viewport, as
    // the desktop's window stretches the stage.
    window = SDL_CreateWindow("Quarn", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              kStagePixelsWide, kStagePixelsHigh, 0);
    if (window != nullptr) {
        device->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (device->renderer == nullptr) {
        error = std::string("the page cannot be drawn in: ") + SDL_GetError();
        return false;
    }
    renderer = std::make_unique<sdl::SdlRenderer>(device, nullptr, options.assets, console,
                                                  options.pictureSizes);
    audio = std::make_unique<sdl::MixerAudio>(options.assets, console, true);
    // The voice's data is one of the page's files; the page has no threads to synthesise on.
    speech = std::make_unique<sdl::EspeakSpeech>(audio->speechSound(), console, "/",
                                                 sdl::EspeakSpeech::Synthesis::InTheCaller);
    if (options.films) {
        auto films = std::make_unique<BrowserVideo>(device, "films/", console);
        renderer->setTopLayer(films.get());
        video = std::move(films);
    } else {
        video = std::make_unique<engine::NoVideo>();
    }
    cursor = std::make_unique<sdl::PointerCursor>();
    gamepads = std::make_unique<sdl::Gamepads>();
    return true;
}

void Platform::Impl::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = sdl::gameKey(event.key)) {
                    engine->key(*key, event.type == SDL_KEYDOWN ? engine::KeyPhase::Down
                                                                : engine::KeyPhase::Up);
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touch.cancel(*engine);
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer.reset();
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) renderer->invalidate();
                break;
            case SDL_MOUSEWHEEL:
                sdl::turnWheel(event.wheel, *engine);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    pointer = engine::Vec2{event.motion.x * kStageWidth / kStagePixelsWide,
                                           event.motion.y * kStageHeight / kStagePixelsHigh};
                    engine->pointerMoved(*pointer);
                }
                touch.handle(event, *engine, kStagePixelsWide, kStagePixelsHigh);
                break;
            default:
                if (gamepads->handle(event, *engine)) break;
                touch.handle(event, *engine, kStagePixelsWide, kStagePixelsHigh);
                break;
        }
    }
    cursor->update(*engine, pointer);
}

// The page's tests wait on the scene on screen. (A page may be closed or reloaded with no time
// left to write: the game keeps its resume point at every scene change, on both platforms.)
void Platform::Impl::noteScene() {
    const std::string& scene = engine->director().currentName();
    if (scene == sceneShown) return;
    sceneShown = scene;
    tellPageScene(scene);
}

void Platform::Impl::frame() {
    frameAsked = false;
    const double now = emscripten_get_now();
    if (nextFrameMs == 0) nextFrameMs = now;  // the first frame
    if (resting) runRestingFrames(now);
    if (now > nextFrameMs + kMostFramesACallback * kFrameMs) {
        nextFrameMs = now;  // back from a hidden tab: no rush to catch up
    }
    pump();
    for (int frames = 0; now >= nextFrameMs && frames < kMostFramesACallback; ++frames) {
        engine->advanceFrame();
        nextFrameMs += kFrameMs;
    }
    noteScene();
    const std::int64_t drawnBefore = renderer->framesDrawn();
    renderer->present(engine->stage());
    tellPageFrame(engine->frameCount(), renderer->framesDrawn() != drawnBefore,
                  emscripten_get_now() - now, engine->director().isWaiting());
    scheduleNextFrame();
}

// The frames the loop rested through change nothing on the stage: each is run in its turn, none
// drawn, before the input that woke the loop, so that a timer fires in the frame it always does.
void Platform::Impl::runRestingFrames(double now) {
    resting = false;
    if (wakeTimeout != 0) emscripten_clear_timeout(wakeTimeout);
    wakeTimeout = 0;
    const std::int64_t due = dueFrame.value_or(std::numeric_limits<std::int64_t>::max());
    while (engine->frameCount() + 1 < due && now >= nextFrameMs) {
        engine->advanceFrame();
        nextFrameMs += kFrameMs;
    }
}

// As the desktop's window does, the loop asks for no frame callback while nothing is due: the
// browser then neither wakes the page nor composes its frames.
void Platform::Impl::scheduleNextFrame() {
    const std::int64_t next = engine->frameCount() + 1;
    // A gamepad's buttons come only by asking for them, frame by frame.
    const std::optional<std::int64_t> due = gamepads->count() > 0 ? next : engine->nextDueFrame();
    if (due == next) {
        askForFrame();
        return;
    }
    resting = true;
    dueFrame = due;
    const double restsThrough =
        due ? static_cast<double>(*due - 1) : std::numeric_limits<double>::infinity();
    tellPageResting(restsThrough, nextFrameMs);
    if (!due) return;
    // A frame early, so that the browser's frame callback after it comes in the due frame's time.
    const double wakeMs = nextFrameMs + static_cast<double>(*due - next - 1) * kFrameMs;
    wakeTimeout = emscripten_set_timeout(
        [](void* impl) {
            auto& self = *static_cast<Impl*>(impl);
            self.wakeTimeout = 0;
            self.askForFrame();
        },
        std::max(0.0, wakeMs - emscripten_get_now()), this);
}

void Platform::Impl::askForFrame() {
    if (frameAsked) return;
    frameAsked = true;
    emscripten_request_animation_frame(
        [](double, void* impl) {
            static_cast<Impl*>(impl)->frame();
            return EM_FALSE;
        },
        this);
}

// Input comes to SDL from the page's own event handlers, between frame callbacks: it wakes a
// resting loop.
int Platform::Impl::heard(void* impl, SDL_Event*) {
    auto& self = *static_cast<Impl*>(impl);
    if (self.resting) self.askForFrame();
    return 0;
}

Platform::Platform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Platform::~Platform() = default;

std::unique_ptr<Platform> Platform::create(const PlatformOptions& options, engine::Console& console,
                                           std::string& error) {
    std::unique_ptr<Platform> platform(new Platform(std::make_unique<Impl>(options, console)));
    return platform->impl_->start(error) ? std::move(platform) : nullptr;
}

Platform::Parts Platform::parts() {
    return {*impl_->renderer, *impl_->audio, *impl_->video, *impl_->speech, impl_->offline};
}

void Platform::present(engine::Engine& engine) {
    impl_->renderer->present(engine.stage());
}

void Platform::play(engine::Engine& engine) {
    impl_->engine = &engine;
    impl_->sceneShown = engine.director().currentName();
    tellPageScene(impl_->sceneShown);
    SDL_AddEventWatch(Impl::heard, impl_.get());
    impl_->askForFrame();
}

}  // namespace engine::web
