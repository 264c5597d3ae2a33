#include "shell/core/music_player.hpp"

#include "shell/core/scene_names.hpp"

namespace shell {

namespace {

constexpr double kFadeInMs = 100;
constexpr double kFadeOutMs = 500;
constexpr const char* kStopped = "NA";

}  // namespace

const std::vector<std::pair<std::string, std::string>>& MusicPlayer::songs() {
    static const std::vector<std::pair<std::string, std::string>> songs = {
        {kPlayMyMusicA, "HidingAttic.mp3"}, {kPlayMyMusicB, "GraveRobberA.mp3"},
        {kPlayMyMusicC, "forest.mp3"},      {kPlayMyMusicD, "ambiencedramahorror.mp3"},
        {kPlayMyMusicE, "Demons.mp3"},
    };
    return songs;
}

std::string MusicPlayer::eventForSong(const std::string& song) {
    for (const auto& [event, file] : songs()) {
        if (file == song) return event;
    }
    return "";
}

MusicPlayer::MusicPlayer(engine::Engine& engine, store::Store& store)
    : engine_(engine), store_(store) {
    for (const auto& [event, file] : songs()) {
        engine_.events().on(
            event, [this, song = file] { playMyMusic(song); }, life_.token());
    }
    engine_.events().on(
        kStopMyMusic, [this] { StopMyMusic(); }, life_.token());
}

void MusicPlayer::playMyMusic(const std::string& song) {
    const std::string scene = engine_.director().currentName();
    const double volume = store_.getVolumeSong();
    engine::Audio& audio = engine_.audio();
    audio.fadeVolume(engine::kMusicChannel, volume, -1);

    if (stopFlag_) {
        // A stop request before this start: the silent old song and every effect end now.
        stopFlag_ = false;
        audio.stopAll();
        if (stream_ != 0) audio.releaseStream(stream_);
        stream_ = 0;
    }
    // Over a song still playing, the new one takes channel 1 and the old stream goes, so two
    // songs never sound together and no stream is left behind.
    const engine::StreamId old = stream_;
    stream_ = audio.loadStream(song);
    audio.playStream(stream_, engine::kMusicChannel);
    if (old != 0) audio.releaseStream(old);
    audibleSong_ = song;

    audio.fadeVolume(engine::kMusicChannel, volume, kFadeInMs);
    if (scene != kStartMenu) store_.saveCurrentSong(song);
}

void MusicPlayer::StopMyMusic() {
    const std::string scene = engine_.director().currentName();
    engine_.audio().fadeVolume(engine::kMusicChannel, 0, kFadeOutMs);
    stopFlag_ = true;
    audibleSong_.clear();
    if (scene != kStartMenu) store_.saveCurrentSong(kStopped);
}

}  // namespace shell
