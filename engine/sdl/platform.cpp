#include "engine/sdl/platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <optional>

#include "engine/doubles/no_video.hpp"
#include "engine/sdl/cursor.hpp"
#include "engine/sdl/espeak_speech.hpp"
#include "engine/sdl/ffmpeg_video.hpp"
#include "engine/sdl/gamepads.hpp"
#include "engine/sdl/keyboard.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/quit_signals.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/touch_input.hpp"
#include "engine/sdl/window_manager.hpp"

namespace engine::sdl {

namespace {

constexpr int kStagePixelsWide = static_cast<int>(kStageWidth);
constexpr int kStagePixelsHigh = static_cast<int>(kStageHeight);

std::string noDisplay(const std::string& why) {
    return "no display to open the game's window on (" + why +
           "); run it with --headless to play without one";
}

// SDL falls back to windows that nobody sees when it finds no display; only someone who asks
// for those by name gets them.
bool isRealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && driver == asked;
}

// The renderer: where OpenGL would be drawn on the CPU (Mesa's llvmpipe or softpipe, as under
// Xvfb or without a GPU driver), SDL's software renderer draws the game's frames about ten
// times cheaper, blitting the pictures where the rasteriser shades every pixel of every
// triangle. Without a GPU device OpenGL is not even tried: its rasteriser alone would hold some
// fifty megabytes and a thread a core for the whole run. A real GPU is always kept, and so is a
// renderer named in SDL_RENDER_DRIVER.
bool hasGpu() {
    std::error_code ignored;
    if (std::filesystem::exists("/dev/nvidia0", ignored)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

// The rasteriser's name where the accelerated renderer's OpenGL draws on the CPU, or empty.
std::string renderedOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
    const std::string driver = info.name;
    if (driver.rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) return {};
    const std::string gl = reinterpret_cast<const char*>(name);
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (gl.find(cpu) != std::string::npos) return gl;
    }
    return {};
}

}  // namespace

struct Platform::Impl : engine::FrameWaits {
    Impl(const PlatformOptions& o, engine::Console& c) : options(o), console(c) {}
    ~Impl() {
        signals.setWake(nullptr);  // before SDL, which it pushes its event into, stops
        // The voice goes before the sound device it speaks into; the video and the pictures go
        // before the renderer they were made on, and that before its window; textures still
        // held by display objects see the device gone.
        speech.reset();
        video.reset();
        renderer.reset();
        audio.reset();
        if (device) device->destroy();
        if (window != nullptr) SDL_DestroyWindow(window);
        canvas.reset();
        gamepads.reset();
        if (started) {
            IMG_Quit();
            SDL_Quit();
        }
    }

    bool start(std::string& error);
    bool openWindow(std::string& error);
    bool openCanvas(std::string& error);
    void handleWindowEvent(const SDL_WindowEvent& event, engine::Engine& engine);
    bool isFullscreen() const;
    void setFullscreen(bool full);
    void handleKey(const SDL_KeyboardEvent& event, engine::Engine& engine);
    void suspend(engine::Engine& engine);
    void resume(engine::Engine& engine);
    void pump(engine::Engine& engine);

    std::int64_t nowNs() override;
    bool sleepUntil(std::int64_t deadlineNs) override;
    bool answerInput(engine::Engine& engine) override;

    PlatformOptions options;
    engine::Console& console;
    bool started = false;
    SDL_Window* window = nullptr;
    bool coversTheScreen = false;  // fullscreen without a window manager: see setFullscreen
    SDL_Rect windowed{};           // where the window was before it covered the screen
    SurfacePtr canvas;
    std::shared_ptr<RenderDevice> device = std::make_shared<RenderDevice>();
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<MixerAudio> audio;
    std::unique_ptr<engine::Video> video;
    std::unique_ptr<EspeakSpeech> speech;
    QuitSignals signals;
    TouchInput touch;
    std::unique_ptr<PointerCursor> cursor;  // a window's only
    std::unique_ptr<Gamepads> gamepads;     // a window's only
    std::optional<engine::Vec2> pointer;    // where the mouse is on the stage, if over the window
    bool quit = false;
    bool suspended = false;
    engine::FramePacer pacer;
};

bool Platform::Impl::start(std::string& error) {
    // Our own handlers turn SIGINT and SIGTERM into the exit event, with or without a window.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    if (options.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = options.headless ? std::string("SDL does not start: ") + SDL_GetError()
                                 : noDisplay(SDL_GetError());
        return false;
    }
    started = true;
    if (!options.headless && !isRealDisplay()) {
        error = noDisplay("none found");
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The sound device is sought while the window opens.
    audio = std::make_unique<MixerAudio>(options.assets, console, !options.headless);
    if (!(options.headless ? openCanvas(error) : openWindow(error))) return false;
    if (!options.headless) {
        // The window's loop may sleep until its next event: a signal comes in as one.
        signals.setWake([] {
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        });
    }

    renderer = std::make_unique<SdlRenderer>(device, canvas.get(), options.assets, console,
                                             options.pictureSizes);
    speech = std::make_unique<EspeakSpeech>(audio->speechSound(), console);
    if (options.playVideo && (!options.headless || options.videoInHeadless)) {
        auto ffmpeg =
            std::make_unique<FfmpegVideo>(device, options.assets, console, audio->videoSound());
        renderer->setTopLayer(ffmpeg.get());
        video = std::move(ffmpeg);
    } else {
        video = std::make_unique<engine::NoVideo>();
    }
    return true;
}

bool Platform::Impl::openWindow(std::string& error) {
    window =
        SDL_CreateWindow("Quarn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStagePixelsWide,
                         kStagePixelsHigh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = noDisplay(SDL_GetError());
        return false;
    }
    const bool asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (asked || hasGpu()) {
        device->renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (device->renderer == nullptr) {
            console.warn(std::string("no accelerated renderer, drawing in software: ") +
                         SDL_GetError());
        }
    }
    if (const std::string cpu = device->renderer != nullptr && !asked
                                    ? renderedOnTheCpu(device->renderer)
                                    : std::string();
        !cpu.empty()) {
        console.diagnostic("the accelerated renderer is " + cpu + ", drawing with SDL's own");
        device->destroy();
    }
    if (device->renderer == nullptr) {
        // Else SDL puts the software renderer's frame on the screen through OpenGL, drawn on
        // the CPU where there is no GPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        device->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (device->renderer == nullptr) {
        error = std::string("the window cannot be drawn in: ") + SDL_GetError();
        return false;
    }
    cursor = std::make_unique<PointerCursor>();
    gamepads = std::make_unique<Gamepads>();
    return true;
}

bool Platform::Impl::openCanvas(std::string& error) {
    canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, kStagePixelsWide, kStagePixelsHigh, 32,
                                                SDL_PIXELFORMAT_RGB888));
    if (canvas) device->renderer = SDL_CreateSoftwareRenderer(canvas.get());
    if (device->renderer == nullptr) {
        error = std::string("the headless stage cannot be made: ") + SDL_GetError();
        return false;
    }
    return true;
}

void Platform::Impl::suspend(engine::Engine& engine) {
    if (suspended) return;
    suspended = true;
    engine.appEvent(AppEvent::Suspend);
}

void Platform::Impl::resume(engine::Engine& engine) {
    if (!suspended) return;
    suspended = false;
    engine.appEvent(AppEvent::Resume);
}

bool Platform::Impl::isFullscreen() const {
    return window != nullptr &&
           (coversTheScreen || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
}

void Platform::Impl::setFullscreen(bool full) {
    if (window == nullptr || full == isFullscreen()) return;
    if (hasWindowManager(window)) {
        SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    // Nobody would answer SDL's request: the window itself goes to cover the screen, and back.
    if (full) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    } else {
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
    }
    coversTheScreen = full;
}

void Platform::Impl::handleKey(const SDL_KeyboardEvent& event, engine::Engine& engine) {
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.repeat == 0) {
        const SDL_Keycode key = event.keysym.sym;
        const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            setFullscreen(!isFullscreen());
        }
        if (key == SDLK_ESCAPE) setFullscreen(false);
    }
    if (const auto key = gameKey(event)) {
        engine.key(*key, down ? engine::KeyPhase::Down : engine::KeyPhase::Up);
    }
}

void Platform::Impl::handleWindowEvent(const SDL_WindowEvent& event, engine::Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            suspend(engine);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            resume(engine);
            if (renderer) renderer->invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            touch.cancel(engine);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            pointer.reset();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window system may have lost what the window showed.
            if (renderer) renderer->invalidate();
            break;
        default:
            break;
    }
}

std::int64_t Platform::Impl::nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Platform::Impl::sleepUntil(std::int64_t deadlineNs) {
    if (quit) return true;
    if (deadlineNs == kForever) return SDL_WaitEventTimeout(nullptr, -1) == 1;
    // Rounded up: a wait that ends short of its deadline would only be made again.
    const std::int64_t ms = (deadlineNs - nowNs() + 999'999) / 1'000'000;
    if (ms <= 0) return false;
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(ms, INT_MAX))) ==
           1;
}

bool Platform::Impl::answerInput(engine::Engine& engine) {
    pump(engine);
    return !quit;
}

void Platform::Impl::pump(engine::Engine& engine) {
    int width = kStagePixelsWide, height = kStagePixelsHigh;
    if (window != nullptr) SDL_GetWindowSize(window, &width, &height);
    SDL_Event event;
    while (!quit && SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                suspend(engine);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                resume(engine);
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window, engine);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                handleKey(event.key, engine);
                break;
            case SDL_MOUSEWHEEL:
                sdl::turnWheel(event.wheel, engine);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID && width > 0 && height > 0) {
                    pointer = engine::Vec2{event.motion.x * kStageWidth / width,
                                           event.motion.y * kStageHeight / height};
                    engine.pointerMoved(*pointer);
                }
                touch.handle(event, engine, width, height);
                break;
            default:
                if (gamepads && gamepads->handle(event, engine)) break;
                touch.handle(event, engine, width, height);
                break;
        }
    }
    if (signals.raised()) quit = true;
    if (quit) engine.appEvent(AppEvent::Exit);
    if (cursor) cursor->update(engine, pointer);
}

Platform::Platform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Platform::~Platform() = default;

std::unique_ptr<Platform> Platform::create(const PlatformOptions& options, engine::Console& console,
                                           std::string& error) {
    auto impl = std::make_unique<Impl>(options, console);
    if (!impl->start(error)) return nullptr;
    return std::unique_ptr<Platform>(new Platform(std::move(impl)));
}

engine::Renderer& Platform::renderer() {
    return *impl_->renderer;
}
engine::Audio& Platform::audio() {
    return *impl_->audio;
}
engine::Video& Platform::video() {
    return *impl_->video;
}
engine::Speech& Platform::speech() {
    return *impl_->speech;
}

bool Platform::pumpEvents(engine::Engine& engine) {
    if (impl_->quit) return false;
    impl_->pump(engine);
    return !impl_->quit;
}

int Platform::quitSignal() const {
    return impl_->signals.signal();
}

std::int64_t Platform::framesDrawn() const {
    return impl_->renderer->framesDrawn();
}

bool Platform::isFullscreen() const {
    return impl_->isFullscreen();
}

int Platform::gamepadCount() const {
    return impl_->gamepads ? impl_->gamepads->count() : 0;
}

bool Platform::showsHandCursor() const {
    return impl_->cursor && impl_->cursor->showsHand();
}

void Platform::present(engine::Engine& engine, engine::Pacing pacing) {
    Impl& p = *impl_;
    if (p.options.headless) return;
    p.renderer->present(engine.stage());
    // Vsync paces most displays already; the pacer holds the game clock to 60 frames a second
    // where it does not (software drawing, a faster display, a virtual one, a frame that drew
    // nothing).
    p.pacer.waitForNextFrame(engine, p, pacing);
}

}  // namespace engine::sdl
