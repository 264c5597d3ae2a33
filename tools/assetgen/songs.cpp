// The songs the music player streams, written as MP3.

#include <string>

#include "tools/assetgen/catalog.hpp"
#include "tools/assetgen/songs.hpp"
#include "tools/assetgen/sounds.hpp"
#include "tools/assetgen/synth/encode.hpp"
#include "tools/assetgen/synth/version.hpp"

namespace assetgen {

namespace {

struct Song {
    const char* file;
    int version;  // bumped when the song's score or players change
    synth::Stereo (*make)();
};

constexpr Song kSongs[] = {
    {"HidingAttic.mp3", 1, songs::hidingAttic}, {"GraveRobberA.mp3", 1, songs::graveRobber},
    {"forest.mp3", 1, songs::forestTrail},      {"ambiencedramahorror.mp3", 1, songs::dramaHorror},
    {"Demons.mp3", 1, songs::demons},
};

constexpr int kSongKbps = 160;
// Some seconds each: in the pictures' unit of cost (a full-screen picture is about 6), more than
// any picture and less than a film.
constexpr double kSongCost = 60;

}  // namespace

void addSongs(Catalog& catalog) {
    for (const Song& song : kSongs) {
        catalog.add({song.file,
                     std::string(synth::kSynthVersion) + ", song " + std::to_string(song.version),
                     [song](const std::filesystem::path& out) {
                         synth::writeMp3(out, synth::toPcm(song.make()), 2, kSongKbps);
                     },
                     kSongCost});
    }
}

}  // namespace assetgen
