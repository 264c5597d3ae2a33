#pragma once
// The whole game headless, with a bare stand-in for every scene the story leads to that this
// build does not have yet, so the chains can be walked to their ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"
#include "shell/core/music_player.hpp"
#include "story/lines.hpp"
#include "story/slides.hpp"

namespace story_test {

inline constexpr const char* kBriefcase = "Images/BriefCase.png";

class StoryTest : public ::testing::Test {
  public:
    std::vector<std::string> musicEvents;  // dispatched, in order; outlives the game
    shell::testing::GameHarness game;

    StoryTest() {
        for (const story::SlideRow& row : story::slideTable()) game.standIn(row.next);
        for (const story::CutSceneRow& row : story::cutSceneTable()) game.standIn(row.next);
        for (const auto& [event, song] : shell::MusicPlayer::songs()) noteMusic(event);
        noteMusic(shell::kStopMyMusic);
    }

    void noteMusic(const std::string& event) {
        game.engine().events().on(
            event, [this, event] { musicEvents.push_back(event); }, h().owner());
    }

    engine::testing::Harness& h() { return game.harness(); }
    shell::Services& services() { return game.services(); }
    std::string shownText() { return services().text.currentText(); }

    // Past the 500 ms cross-fade, and the text's fade-in.
    void settle() { game.advance(900); }
    // The centre of the scene's full-screen picture (its first object), clear of the briefcase.
    void tapPicture() {
        engine::Scene* scene = game.engine().director().current();
        ASSERT_TRUE(scene != nullptr && scene->layer().count() > 0);
        const engine::Node& picture = *scene->layer().children().front();
        game.tap(picture.x, picture.y);
    }

    engine::Node& node(const std::string& name) { return game.node(name); }
    void tapOn(engine::Node& n) { game.tap(n.x, n.y); }

    // The briefcase shown and opened, over whatever is on screen.
    void openBriefcase() {
        services().inventory.showInventory();
        game.advance(100);
        engine::Node* briefcase = h().find(kBriefcase);
        ASSERT_NE(briefcase, nullptr);
        game.tap(briefcase->x, briefcase->y);
        ASSERT_TRUE(services().inventory.isOpen());
    }
};

}  // namespace story_test
