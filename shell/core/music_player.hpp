#pragma once
// The music player: the only code that starts or stops music. Scenes dispatch its six events.

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "store/store.hpp"

namespace shell {

// The music events and the songs they start.
inline constexpr const char* kPlayMyMusicA = "PlayMyMusicA";  // "HidingAttic.mp3"
inline constexpr const char* kPlayMyMusicB = "PlayMyMusicB";  // "GraveRobberA.mp3"
inline constexpr const char* kPlayMyMusicC = "PlayMyMusicC";  // "forest.mp3"
inline constexpr const char* kPlayMyMusicD = "PlayMyMusicD";  // "ambiencedramahorror.mp3"
inline constexpr const char* kPlayMyMusicE = "PlayMyMusicE";  // "Demons.mp3"
inline constexpr const char* kStopMyMusic = "StopMyMusic";

class MusicPlayer {
  public:
    // Registers the handlers of the six music events, heard for as long as the player lives.
    MusicPlayer(engine::Engine& engine, store::Store& store);
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void playMyMusic(const std::string& song);
    void StopMyMusic();

    bool stopFlag() const { return stopFlag_; }
    // The song of the stream on channel 1, or "" after a stop request until the next start.
    const std::string& audibleSong() const { return audibleSong_; }

    // The event that starts a song file, or "" for none ("NA", "", unknown).
    static std::string eventForSong(const std::string& song);
    static const std::vector<std::pair<std::string, std::string>>& songs();  // event -> file

  private:
    engine::Engine& engine_;
    store::Store& store_;
    engine::StreamId stream_ = 0;
    bool stopFlag_ = false;
    std::string audibleSong_;
    engine::Life life_;  // the owner of the handlers
};

}  // namespace shell
