#pragma once
// The whole game headless and booted, with a bare room of the tests' own that a saved game can
// resume in, so the menus are tried without the story's scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"

namespace menus_test {

inline constexpr const char* kRoom = "TestRoom";
inline constexpr const char* kOtherRoom = "TestRoomB";
inline constexpr const char* kFirstScene = "morningHomeStart";

inline constexpr const char* kContinue = "Images/Continue.png";
inline constexpr const char* kNewGame = "Images/NewGame.png";
inline constexpr const char* kResetGame = "Images/ResetGame.png";
inline constexpr const char* kOptions = "Images/OptionsExtras.png";
inline constexpr const char* kCredits = "Images/SupportCredits.png";
inline constexpr const char* kMusicVolume = "Images/MusicVolume.png";
inline constexpr const char* kOtherGames = "Images/OtherGames.png";
inline constexpr const char* kYes = "Images/Yes.png";
inline constexpr const char* kNo = "Images/No.png";
inline constexpr const char* kEraseData = "Images/EraseData.png";
inline constexpr const char* kBack = "Images/Back.png";
inline constexpr const char* kVolumeLine = "Images/VolumeLine.png";
inline constexpr const char* kKnob = "Images/VolumeButton.png";
inline constexpr const char* kLogoA = "Images/QuarnLogoA.jpg";
inline constexpr const char* kLogoB = "Images/QuarnLogoB.jpg";

inline constexpr const char* kBeep3 = "ArcadeBeep03.wav";
inline constexpr const char* kBeep4 = "ArcadeBeep04.wav";
inline constexpr const char* kTitleSong = "HidingAttic.mp3";

inline constexpr double kFrameMs = 1000.0 / 60;

class MenuTest : public ::testing::Test {
  protected:
    shell::testing::GameHarness game;  // booted: the start menu is on screen

    explicit MenuTest(shell::testing::GameOptions options = {}) : game(std::move(options)) {
        game.standIn(kRoom);
        game.standIn(kOtherRoom);
        // New Game's target, when the story's scenes are not part of this build.
        game.standIn(kFirstScene);
    }

    engine::testing::Harness& h() { return game.harness(); }
    engine::RecordingAudio& audio() { return h().audio(); }
    store::Store& store() { return game.services().store; }
    void advance(double ms) { game.advance(ms); }

    // A game put away in the test room, with `song` recorded as its current song.
    void saveGame(const std::string& song = "NA") {
        store().saveCurrentLocation(kRoom);
        store().saveCurrentSong(song);
    }

    // A fresh visit of the start menu, as the pass-through scenes bring it back.
    void openMenu() { game.gotoScene("StartMenu"); }
    // The second level, asked for once the first level has slid in.
    void openSecondLevel() {
        openMenu();
        advance(3000);
        tapOn(kOptions);
    }

    engine::Node& node(const std::string& name) { return game.node(name); }
    bool shown(const std::string& name) { return node(name).alpha > 0; }
    void tapOn(const std::string& name) {
        engine::Node& n = node(name);
        game.tap(n.x, n.y);
    }

    int played(const std::string& file) {
        const auto& effects = audio().effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), file));
    }
    double musicVolume() { return audio().volume(engine::kMusicChannel); }
    std::string music() { return audio().streamOn(engine::kMusicChannel); }

    // When each object first shows (alpha above 0), in ms from now, watched frame by frame.
    std::map<std::string, double> firstShown(const std::vector<std::string>& names, double ms) {
        std::map<std::string, double> when;
        for (double t = 0; t <= ms; t += kFrameMs) {
            for (const std::string& name : names) {
                if (!when.count(name) && shown(name)) when[name] = t;
            }
            advance(kFrameMs);
        }
        return when;
    }
};

// A fade that starts after `delay` shows within the next two frames.
inline void expectShownAfter(const std::map<std::string, double>& when, const std::string& name,
                             double delay) {
    ASSERT_TRUE(when.count(name)) << name << " never showed";
    EXPECT_GT(when.at(name), delay) << name;
    EXPECT_LE(when.at(name), delay + 2 * kFrameMs + 1e-6) << name;
}

}  // namespace menus_test
