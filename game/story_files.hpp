#pragma once
// The game's files in the order the story meets them, by chapter: the web page fetches them in
// this order behind the start menu. Made from the scenes' declarations (the assets they load
// and the songs they start), so that there is no second list to keep.

#include <ostream>
#include <string>
#include <vector>

#include "shell/core/scene_registry.hpp"

namespace game {

struct ChapterFiles {
    std::string chapter;
    std::vector<std::string> files;  // relative to the assets folder; each file once in all
    bool operator==(const ChapterFiles&) const = default;
};

// Where a chapter begins.
struct ChapterStart {
    std::string chapter;
    std::string scene;
};

// The story's chapters, in the order they are played.
const std::vector<ChapterStart>& storyChapters();

// First "start", the start menu's own files; then each chapter's, its scenes taken in the order
// they are reached from its first one (never through another chapter's first scene or the start
// menu); last "menus", the menus' other screens and anything the story never reaches. A file
// two chapters share comes with the first.
std::vector<ChapterFiles> filesInStoryOrder(const shell::SceneRegistry& registry,
                                            const std::vector<ChapterStart>& chapters);

// `quarn --story-files`: one line a file, "CHAPTER<TAB>FILE", in that order.
int printStoryFiles(std::ostream& out);

}  // namespace game
