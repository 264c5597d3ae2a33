#include "engine/web/browser_video.hpp"

#include <emscripten.h>

#include "engine/web_film.hpp"

namespace engine::web {

namespace {

// What the page's film element has come to (the numbers its JavaScript reports).
enum FilmState { kUnderWay = 0, kEnded = 1, kFailed = 2 };

// The JavaScript is the page's, not C++: clang-format would take it apart.
// clang-format off

// The page keeps one hidden <video> for every film. A film is played with its sound; where the
// browser refuses that before the player has touched the page, silent (the first touch gives it
// its sound back, engine/web/page.js). A tab put away pauses it, as it stops the game's clock.
// Every start bumps the generation, so that what an earlier film's element reports late is
// not taken for this one's.
EM_JS(void, quarn_film_start, (const char* url, const char* streamed), {
    var film = Module.quarnFilm;
    if (!film) {
        var element = document.createElement("video");
        element.playsInline = true;
        element.setAttribute("playsinline", "");
        element.preload = "auto";
        // In the page, not shown: some browsers decode no pictures of a detached element.
        element.style.cssText =
            "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;pointer-events:none";
        document.body.appendChild(element);
        film = Module.quarnFilm = {
            element: element, canvas: document.createElement("canvas"), context: null,
            generation: 0, wanted: false, state: 0, fresh: false, shownTime: -1,
            silencedByPolicy: false
        };
        element.addEventListener("ended", function() { if (film.wanted) film.state = 1; });
        element.addEventListener("error", function() { if (film.wanted) film.state = 2; });
        document.addEventListener("visibilitychange", function() {
            if (!film.wanted || film.state != 0) return;
            if (document.hidden) element.pause();
            else element.play().catch(function() {});
        });
    }
    var element = film.element;
    var generation = ++film.generation;
    film.wanted = true;
    film.state = 0;
    film.fresh = false;
    film.shownTime = -1;
    film.silencedByPolicy = false;
    element.muted = false;
    // The film as the page's stream brought it in, else from its address.
    var stream = Module.quarnStream;
    element.src = (stream && stream.filmUrl(UTF8ToString(streamed))) || UTF8ToString(url);
    // A new picture is flagged as the browser presents it, where it says so; elsewhere a moved
    // playback time stands for one.
    if ("requestVideoFrameCallback" in element) {
        var onPicture = function() {
            if (generation != film.generation) return;
            film.fresh = true;
            element.requestVideoFrameCallback(onPicture);
        };
        element.requestVideoFrameCallback(onPicture);
    }
    var failed = function() { if (generation == film.generation) film.state = 2; };
    element.play().catch(function(error) {
        if (generation != film.generation) return;
        if (error.name != "NotAllowedError") return failed();
        film.silencedByPolicy = true;
        element.muted = true;
        element.play().catch(failed);
    });
});

EM_JS(int, quarn_film_state, (), {
    return Module.quarnFilm ? Module.quarnFilm.state : 2;
});

EM_JS(int, quarn_film_width, (), {
    var film = Module.quarnFilm;
    return film && film.element.readyState >= 2 ? film.element.videoWidth : 0;
});

EM_JS(int, quarn_film_height, (), {
    var film = Module.quarnFilm;
    return film && film.element.readyState >= 2 ? film.element.videoHeight : 0;
});

// Copies the picture on show into `pixels` (RGBA, `width` x `height`) when it is one not yet
// copied; 1 when it did.
EM_JS(int, quarn_film_picture, (std::uint8_t* pixels, int width, int height), {
    var film = Module.quarnFilm;
    if (!film || !film.wanted || film.element.readyState < 2) return 0;
    var element = film.element;
    var time = element.currentTime;
    var fresh = "requestVideoFrameCallback" in element ? film.fresh : time != film.shownTime;
    if (!fresh && film.shownTime >= 0) return 0;
    if (film.canvas.width != width || film.canvas.height != height || !film.context) {
        film.canvas.width = width;
        film.canvas.height = height;
        film.context = film.canvas.getContext("2d", {willReadFrequently: true});
    }
    film.context.drawImage(element, 0, 0, width, height);
    HEAPU8.set(film.context.getImageData(0, 0, width, height).data, pixels);
    film.fresh = false;
    film.shownTime = time;
    return 1;
});

EM_JS(void, quarn_film_stop, (), {
    var film = Module.quarnFilm;
    if (!film || !film.wanted) return;
    film.wanted = false;
    ++film.generation;
    film.element.pause();
    film.element.removeAttribute("src");
    film.element.load();  // lets go of the file
});

// clang-format on

}  // namespace

BrowserVideo::BrowserVideo(std::shared_ptr<engine::sdl::RenderDevice> device, std::string filmsUrl,
                           engine::Console& console)
    : filmsUrl_(std::move(filmsUrl)), console_(console), picture_(std::move(device)) {}

BrowserVideo::~BrowserVideo() {
    if (playing_) quarn_film_stop();
}

void BrowserVideo::play(const std::string& path, std::function<void()> onComplete) {
    if (playing_) quarn_film_stop();
    picture_.release();
    fallback_ = engine::NoVideo();  // a wait still under way is replaced too
    fallback_.update(now_);
    path_ = path;
    onComplete_ = std::move(onComplete);
    playing_ = true;
    lastPictureMs_ = now_;
    picturesShown_ = 0;
    const std::string film = engine::webFilmFor(path);
    quarn_film_start((filmsUrl_ + film).c_str(), ("assets/" + film).c_str());
}

void BrowserVideo::update(double nowMs) {
    now_ = nowMs;
    fallback_.update(nowMs);
    if (!playing_) return;
    switch (quarn_film_state()) {
        case kEnded:
            finish();
            return;
        case kFailed:
            fail("the browser cannot play it");
            return;
        default:
            break;
    }
    showNewPicture();
    if (now_ - lastPictureMs_ >= kStuckMs) fail("no new picture for ten seconds");
}

void BrowserVideo::showNewPicture() {
    const int w = quarn_film_width(), h = quarn_film_height();
    SDL_Texture* texture = picture_.sized(SDL_PIXELFORMAT_RGBA32, w, h);
    if (texture == nullptr) return;
    pixels_.resize(static_cast<std::size_t>(w) * h * 4);
    if (quarn_film_picture(pixels_.data(), w, h) == 0) return;
    SDL_UpdateTexture(texture, nullptr, pixels_.data(), w * 4);
    ++picturesShown_;
    picture_.changed();
    lastPictureMs_ = now_;
}

void BrowserVideo::fail(const std::string& why) {
    console_.warn("cannot play the video " + path_ + " (" + why + ")");
    quarn_film_stop();
    playing_ = false;
    picture_.release();
    fallback_.play(path_, std::move(onComplete_));
    onComplete_ = nullptr;
}

void BrowserVideo::stop() {
    if (playing_) quarn_film_stop();
    playing_ = false;
    picture_.release();
    fallback_.stop();
    onComplete_ = nullptr;
}

void BrowserVideo::finish() {
    quarn_film_stop();
    playing_ = false;
    picture_.release();
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void BrowserVideo::draw(SDL_Renderer* renderer, const SDL_FRect& stage) {
    if (playing_) picture_.draw(renderer, stage);
}

}  // namespace engine::web
