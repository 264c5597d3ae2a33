/*
 * Sorts the files the scenes use into chapters by walking the scenes' targets breadth first from
 * each chapter's first scene. One Claims object serves all the walks and remembers the scenes and
 * files already taken, so a file is listed once, under the first chapter that reaches it. The
 * order of the calls therefore decides the result: start menu, chapters in turn, then the scenes
 * left over.
 */
#include "game/story_files.hpp"

#include <deque>
#include <set>

#include "engine/doubles/no_video.hpp"
#include "engine/doubles/null_renderer.hpp"
#include "engine/doubles/recording_audio.hpp"
#include "game/all_scenes.hpp"
#include "game/picture_sizes.hpp"
#include "menus/scene_names.hpp"
#include "shell/session/game.hpp"
#include "store/store.hpp"

namespace game {

namespace {

// Keeps a reference to the registry, which must outlive it.
class Claims {
  public:
    explicit Claims(const shell::SceneRegistry& registry) : registry_(registry) {}

    // The files of `first` and, `onwards`, of the scenes reached from it and not claimed before,
    // in the order they are reached; `stops` are never entered.
    void claim(const std::string& first, const std::set<std::string>& stops, ChapterFiles& into,
               bool onwards) {
        std::deque<std::string> queue;
        auto visit = [&](const std::string& name) {
            // Skipping unregistered names here is what lets the loop below use the result of find
            // without a test. A scene is marked when queued, so two scenes leading to it queue it
            // once.
            if (claimed_.count(name) > 0 || registry_.find(name) == nullptr) return;
            claimed_.insert(name);
            queue.push_back(name);
        };
        visit(first);
        while (!queue.empty()) {
            const shell::SceneInfo& scene = *registry_.find(queue.front());
            queue.pop_front();
            for (const std::string& file : scene.assets) add(file, into);
            for (const std::string& song : scene.uses.plays) add(song, into);
            if (!onwards) continue;
            for (const std::string& target : scene.targets) {
                // Only targets are held against the stops, not `first`, so a chapter can begin at
                // a scene that is itself a stop.
                if (stops.count(target) == 0) visit(target);
            }
        }
    }

    void claimRest(ChapterFiles& into) {
        for (const shell::SceneInfo& scene : registry_.scenes()) claim(scene.name, {}, into, true);
    }

  private:
    void add(const std::string& file, ChapterFiles& into) {
        if (files_.insert(file).second) into.files.push_back(file);
    }

    const shell::SceneRegistry& registry_;
    std::set<std::string> claimed_;
    std::set<std::string> files_;
};

}  // namespace

const std::vector<ChapterStart>& storyChapters() {
    static const std::vector<ChapterStart> chapters = {
        {"morning", menus::kFirstScene},
        {"trail", "PathANessa"},
        {"pit", "pitConversation1"},
        {"maze", "mazeConversation1"},
    };
    return chapters;
}

std::vector<ChapterFiles> filesInStoryOrder(const shell::SceneRegistry& registry,
                                            const std::vector<ChapterStart>& chapters) {
    // With each chapter's first scene a stop, the morning's walk ends where the trail begins
    // instead of claiming the later chapters' files.
    std::set<std::string> stops = {shell::kStartMenu};
    for (const ChapterStart& chapter : chapters) stops.insert(chapter.scene);
    Claims claims(registry);
    std::vector<ChapterFiles> out = {{"start", {}}};
    claims.claim(shell::kStartMenu, {shell::kStartMenu}, out.back(), false);
    for (const ChapterStart& chapter : chapters) {
        out.push_back({chapter.chapter, {}});
        claims.claim(chapter.scene, stops, out.back(), true);
    }
    out.push_back({"menus", {}});
    claims.claimRest(out.back());
    // A chapter whose files were all claimed earlier gets no entry.
    std::erase_if(out, [](const ChapterFiles& chapter) { return chapter.files.empty(); });
    return out;
}

int printStoryFiles(std::ostream& out) {
    engine::Console console(false);
    engine::NullRenderer renderer("", console, pictureSize);
    engine::RecordingAudio audio;
    engine::NoVideo video;
    engine::Engine engine(renderer, audio, video, console);
    // The scenes are only registered: nothing is played, nothing saved.
    shell::Game game(engine, store::defaultDocumentsDir(), registerAllScenes);
    for (const ChapterFiles& chapter : filesInStoryOrder(game.registry(), storyChapters())) {
        for (const std::string& file : chapter.files)
            out << chapter.chapter << '\t' << file << '\n';
    }
    // A failed write leaves the stream false, which gives exit code 1.
    return out ? 0 : 1;
}

}  // namespace game
