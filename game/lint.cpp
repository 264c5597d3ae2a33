#include "game/lint.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "game/lint_formats.hpp"
#include "overlay/layout.hpp"
#include "pit/lines.hpp"
#include "shell/core/music_player.hpp"
#include "shell/core/sound_bank.hpp"
#include "story/slides.hpp"

namespace game {

namespace {

inline constexpr const char* kStart = "StartMenu";

class Problems {
  public:
    explicit Problems(std::ostream& out) : out_(out) {}
    void report(const std::string& line) {
        out_ << line << '\n';
        ++count_;
    }
    int count() const { return count_; }

  private:
    std::ostream& out_;
    int count_ = 0;
};

// Checks each file once, however many scenes name it; the first one to name it is the one told.
void checkAssets(const shell::SceneRegistry& registry, const std::filesystem::path& assets,
                 Problems& problems) {
    std::map<std::string, std::string> users;  // file -> who names it first
    std::vector<std::string> order;
    const auto use = [&](const std::string& file, const std::string& who) {
        if (users.emplace(file, who).second) order.push_back(file);
    };
    for (const shell::SceneInfo& scene : registry.scenes()) {
        for (const std::string& file : scene.assets) use(file, "scene " + scene.name);
    }
    for (const std::string& file : overlay::assetNames()) use(file, "the briefcase");
    for (const auto& [global, file] : shell::SoundBank::files()) use(file, "sound bank " + global);
    for (const auto& [event, file] : shell::MusicPlayer::songs()) use(file, "song of " + event);
    for (const std::string& file : order) {
        const std::string problem = checkAssetFile(assets / file);
        if (!problem.empty())
            problems.report("asset \"" + file + "\" (" + users[file] + "): " + problem);
    }
}

void checkTargets(const shell::SceneRegistry& registry, Problems& problems) {
    for (const shell::SceneInfo& scene : registry.scenes()) {
        for (const std::string& target : scene.targets) {
            if (!registry.has(target))
                problems.report("scene " + scene.name + " goes to " + target +
                                ", which is not a scene");
        }
    }
}

// A switch without the cross-fade is only declared for one of the scene's own targets.
void checkInstant(const shell::SceneRegistry& registry, Problems& problems) {
    for (const shell::SceneInfo& scene : registry.scenes()) {
        for (const std::string& target : scene.instant) {
            if (std::find(scene.targets.begin(), scene.targets.end(), target) ==
                scene.targets.end())
                problems.report("scene " + scene.name + " switches at once to " + target +
                                ", which is none of its targets");
        }
    }
}

// Every variable some scene reads is written by some scene (a read of a start by one that
// begins so), and every item some scene takes is given by some scene; each is told once, for
// the first scene that names it.
void checkSavedGame(const shell::SceneRegistry& registry, Problems& problems) {
    std::set<std::string> written, given, told;
    for (const shell::SceneInfo& scene : registry.scenes()) {
        written.insert(scene.uses.writes.begin(), scene.uses.writes.end());
        given.insert(scene.uses.gives.begin(), scene.uses.gives.end());
    }
    for (const shell::SceneInfo& scene : registry.scenes()) {
        for (const std::string& read : scene.uses.reads) {
            const bool hasWriter = std::any_of(written.begin(), written.end(), [&](const auto& w) {
                return shell::covers(read, w);
            });
            if (!hasWriter && told.insert("variable " + read).second)
                problems.report("scene " + scene.name + " reads variable " + read +
                                ", which no scene writes");
        }
        for (const std::string& item : scene.uses.takes) {
            if (!given.contains(item) && told.insert("item " + item).second)
                problems.report("scene " + scene.name + " takes item " + item +
                                ", which no scene gives");
        }
    }
}

// Continue returns to any scene once visited, so what can be visited is what the declared
// targets lead to from the start menu.
void checkReachable(const shell::SceneRegistry& registry, Problems& problems) {
    if (!registry.has(kStart)) {
        problems.report(std::string("there is no ") + kStart + " to start from");
        return;
    }
    std::set<std::string> seen{kStart};
    std::deque<std::string> next{kStart};
    while (!next.empty()) {
        const shell::SceneInfo* scene = registry.find(next.front());
        next.pop_front();
        for (const std::string& target : scene->targets) {
            if (registry.has(target) && seen.insert(target).second) next.push_back(target);
        }
    }
    for (const shell::SceneInfo& scene : registry.scenes()) {
        if (!seen.contains(scene.name))
            problems.report("scene " + scene.name + " cannot be reached from " + kStart);
    }
}

// Every place a touch may be taken in has a name for the keyboard focus and the voice.
void checkPlaces(const shell::SceneRegistry& registry, Problems& problems) {
    for (const shell::SceneInfo& scene : registry.scenes()) {
        if (std::find(scene.places.begin(), scene.places.end(), "") != scene.places.end())
            problems.report("scene " + scene.name + " has a place without a name");
    }
}

void checkLines(Problems& problems) {
    for (const story::WrittenLine& line : story::writtenLines()) {
        const story::LineForm form = story::formOf(line.text);
        if (line.text.size() >= story::kTooLongFrom) {
            problems.report("line " + line.key + " is " + std::to_string(line.text.size()) +
                            " bytes, longer than any line may be");
        } else if (form != line.form) {
            problems.report("line " + line.key + " has " + story::describe(form) +
                            ", its slide wants " + story::describe(line.form));
        }
    }
    for (const pit::WrittenText& written : pit::writtenTexts()) {
        const std::string misfit = pit::misfit(written.form, pit::lineFor(written.key));
        if (!misfit.empty()) problems.report("pit text " + written.key + ": " + misfit);
    }
}

}  // namespace

int lint(const shell::SceneRegistry& registry, const std::filesystem::path& assets,
         std::ostream& out) {
    Problems problems(out);
    checkAssets(registry, assets, problems);
    checkTargets(registry, problems);
    checkInstant(registry, problems);
    checkReachable(registry, problems);
    checkSavedGame(registry, problems);
    checkPlaces(registry, problems);
    checkLines(problems);
    return problems.count();
}

}  // namespace game
