// The order the web page fetches the game's files in: a small story of two chapters, with a
// file they share, a scene only the menus reach and one nothing reaches.

#include "game/story_files.hpp"

#include <gtest/gtest.h>

#include "engine/testing/harness.hpp"

namespace {

TEST(StoryFiles, ComeByChapterInTheOrderTheirScenesAreReachedEachFileOnce) {
    engine::testing::Harness harness;
    shell::SceneRegistry registry(harness.engine().director());
    // Only declared: never built.
    const auto addScene = [&](shell::SceneInfo info) {
        registry.add(std::move(info), [] { return std::unique_ptr<engine::Scene>(); });
    };
    addScene({.name = "Island", .kind = "slide", .assets = {"island.jpg"}});
    addScene({.name = "StartMenu",
              .kind = "menu",
              .targets = {"First", "Credits"},
              .assets = {"menu.png"},
              .uses = {.plays = {"title.mp3"}}});
    addScene({.name = "Credits",
              .kind = "menu",
              .targets = {"StartMenu"},
              .assets = {"credits.jpg", "menu.png"}});
    addScene({.name = "Second",
              .kind = "slide",
              .targets = {"Third", "First"},
              .assets = {"second.jpg", "shared.png"}});
    addScene({.name = "First",
              .kind = "cut-scene",
              .targets = {"Second"},
              .assets = {"first.jpg", "first.mp4"},
              .uses = {.plays = {"song.mp3"}}});
    addScene({.name = "Third",
              .kind = "room",
              .targets = {"StartMenu"},
              .assets = {"shared.png", "third.jpg"}});

    const std::vector<game::ChapterFiles> expected = {
        {"start", {"menu.png", "title.mp3"}},
        {"one", {"first.jpg", "first.mp4", "song.mp3", "second.jpg", "shared.png"}},
        {"two", {"third.jpg"}},
        {"menus", {"island.jpg", "credits.jpg"}},
    };
    EXPECT_EQ(game::filesInStoryOrder(registry, {{"one", "First"}, {"two", "Third"}}), expected);
}

}  // namespace
