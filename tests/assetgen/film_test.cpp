// A film is written twice from the same frames: the browser's WebM (VP9 and Opus) decodes to as
// many pictures, and runs as long, as the desktop's MP4 (H.264 and AAC), and each is the same
// whether made with the other or alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/film/movie.hpp"

namespace {

namespace fs = std::filesystem;

struct Probed {
    std::map<std::string, int> framesByCodec;  // every picture and sound frame decoded
    double seconds = 0;
};

// What ffprobe decodes of `file`: "codec frames" per stream, then the length.
Probed probe(const fs::path& file) {
    const std::string command =
        "ffprobe -v error -count_frames -show_entries stream=codec_name,nb_read_frames "
        "-show_entries format=duration -of default=nw=1:nk=1 '" +
        file.string() + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()) != nullptr) text += buffer;
    std::istringstream in(text);
    Probed probed;
    std::string first, second;
    while (in >> first) {
        if (!(in >> second)) {
            probed.seconds = std::stod(first);
            break;
        }
        probed.framesByCodec[first] = std::stoi(second);
    }
    return probed;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both films of one run, then each alone (the desktop's build makes the MP4, the web's the
// WebM later): the same bytes either way.
TEST(Film, TheWebmHasTheFramesAndLengthOfTheMp4AndEachAloneTheSameBytes) {
    // Of this process alone: other builds may run the same test at the same time.
    const fs::path dir =
        fs::temp_directory_path() / ("assetgen_film_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const double seconds = 1.5;
    assetgen::synth::Stereo sound(assetgen::synth::samplesFor(seconds));
    for (std::size_t i = 0; i < sound.frames(); ++i) sound.left[i] = sound.right[i] = 0.1F;
    const auto film = [&](const assetgen::film::FilmFiles& files) {
        assetgen::film::writeFilm(
            files, seconds,
            [](assetgen::paint::Canvas& canvas, double t, int) {
                cairo_set_source_rgb(canvas.cr(), t / 1.5, 0.2, 0.4);
                cairo_paint(canvas.cr());
            },
            sound);
    };
    film({.mp4 = dir / "Film.mp4", .webm = dir / "Film.webm"});
    film({.mp4 = dir / "Alone.mp4"});
    film({.webm = dir / "Alone.webm"});

    const Probed mp4 = probe(dir / "Film.mp4");
    const Probed webm = probe(dir / "Film.webm");
    const bool sameMp4 = bytesOf(dir / "Film.mp4") == bytesOf(dir / "Alone.mp4");
    const bool sameWebm = bytesOf(dir / "Film.webm") == bytesOf(dir / "Alone.webm");
    fs::remove_all(dir);
    const int frames = static_cast<int>(seconds * assetgen::film::kFps);
    EXPECT_EQ(mp4.framesByCodec.at("h264"), frames);
    EXPECT_EQ(webm.framesByCodec.at("vp9"), frames);
    EXPECT_GT(webm.framesByCodec.at("opus"), 0);
    EXPECT_NEAR(mp4.seconds, seconds, 1.0 / assetgen::film::kFps);
    EXPECT_NEAR(webm.seconds, seconds, 1.0 / assetgen::film::kFps);
    EXPECT_TRUE(sameMp4);
    EXPECT_TRUE(sameWebm);
}

}  // namespace
