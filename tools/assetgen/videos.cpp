// The cut-scene films the story plays, written as H.264 MP4 with an AAC soundtrack, and as WebM
// for browsers.

#include "tools/assetgen/videos.hpp"

#include <string>

#include "engine/web_film.hpp"
#include "tools/assetgen/catalog.hpp"
#include "tools/assetgen/film/look.hpp"
#include "tools/assetgen/film/movie.hpp"
#include "tools/assetgen/film/scenery.hpp"
#include "tools/assetgen/pictures.hpp"
#include "tools/assetgen/synth/version.hpp"

namespace assetgen {

namespace videos {

void shoot(Out out, double seconds, const paint::Mist& mist, double drift, std::uint32_t seed,
           const std::function<void(cairo_t* cr, double t)>& draw, const synth::Stereo& sound) {
    const film::FilmLook look(film::filmGrade(), mist, seed);
    film::writeFilm(
        out, seconds,
        [&](paint::Canvas& canvas, double t, int frame) {
            draw(canvas.cr(), t);
            look.apply(canvas, drift * t, frame);
        },
        sound);
}

}  // namespace videos

namespace {

struct Video {
    const char* file;
    int version;  // bumped when the film's drawing or soundtrack changes
    void (*make)(videos::Out);
};

constexpr Video kVideos[] = {
    {"MorningShot.mp4", 1, videos::morningShot},
    {"WilliamDies.mp4", 1, videos::williamDies},
    {"DiggingFall.mp4", 1, videos::diggingFall},
    {"WilliamHitSpikes.mp4", 1, videos::williamHitSpikes},
    {"LadderFall.mp4", 2, videos::ladderFall},
    {"WalkingPlankA.mp4", 1, videos::walkingPlankA},
    {"WalkingPlankB.mp4", 2, videos::walkingPlankB},
    {"IntoPool.mp4", 2, videos::intoPool},
    {"SnakeAttack.mp4", 1, videos::snakeAttack},
    {"MazeIntro.mp4", 1, videos::mazeIntro},
    {"WilliamOpensDoorAB.mp4", 1, videos::williamOpensDoorAB},
    {"Ending.mp4", 2, videos::ending},
};

// Five to twelve seconds each, in the pictures' unit of cost (a full-screen picture, a third of a
// second, is about 6): the films start first, so none begins last and holds up the whole run.
constexpr double kFilmCost = 150;

}  // namespace

void addVideos(Catalog& catalog) {
    for (const Video& video : kVideos) {
        catalog.add(
            // The films are drawn with the painters too, so a new paint version re-makes them.
            {video.file,
             std::string(synth::kSynthVersion) + ", " + kPaintVersion +
                 ", film 1, web film 2, video " + std::to_string(video.version),
             [video](const std::filesystem::path& out) { video.make({.mp4 = out}); }, kFilmCost,
             engine::kWebFilmExtension,
             [video](const std::filesystem::path& out, const std::filesystem::path& copy) {
                 video.make({.mp4 = out, .webm = copy});
             }});
    }
}

}  // namespace assetgen
