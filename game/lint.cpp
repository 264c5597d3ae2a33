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
#include "shell/music_player.hpp"
#include "shell/sound_bank.hpp"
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

// The game as far as it goes: the registered scenes, and the planned ones of the chapters still
// to come.
class Scenes {
  public:
    Scenes(const shell::SceneRegistry& registry, const std::vector<PlannedScene>& planned)
        : registry_(registry) {
        for (const PlannedScene& scene : planned) planned_.emplace(scene.name, &scene.targets);
    }
    // What a scene goes to: what it declares once built, what its chapter will give it until
    // then; null when there is no such scene.
    const std::vector<std::string>* targetsOf(const std::string& name) const {
        if (const shell::SceneInfo* scene = registry_.find(name)) return &scene->targets;
        const auto row = planned_.find(name);
        return row == planned_.end() ? nullptr : row->second;
    }

  private:
    const shell::SceneRegistry& registry_;
    std::map<std::string, const std::vector<std::string>*> planned_;
};

void checkTargets(const std::string& who, const std::vector<std::string>& targets,
                  const Scenes& scenes, const std::string& fault, Problems& problems) {
    for (const std::string& target : targets) {
        if (!scenes.targetsOf(target)) problems.report(who + " goes to " + target + ", " + fault);
    }
}

void checkTargets(const shell::SceneRegistry& registry, const std::vector<PlannedScene>& planned,
                  const Scenes& scenes, Problems& problems) {
    for (const shell::SceneInfo& scene : registry.scenes()) {
        checkTargets("scene " + scene.name, scene.targets, scenes, "which is not a scene",
                     problems);
    }
    // A row stays only while its scene is still to come.
    for (const PlannedScene& scene : planned) {
        if (registry.has(scene.name)) {
            problems.report("scene " + scene.name + " is built; take it off the planned list");
        } else {
            checkTargets("planned scene " + scene.name, scene.targets, scenes,
                         "which is neither a scene nor planned", problems);
        }
    }
}

// Continue returns to any scene once visited, so what can be visited is what the declared
// targets lead to from the start menu, through the planned scenes as through the built ones.
void checkReachable(const shell::SceneRegistry& registry, const std::vector<PlannedScene>& planned,
                    const Scenes& scenes, Problems& problems) {
    if (!registry.has(kStart)) {
        problems.report(std::string("there is no ") + kStart + " to start from");
        return;
    }
    std::set<std::string> seen{kStart};
    std::deque<std::string> next{kStart};
    while (!next.empty()) {
        const std::vector<std::string>& targets = *scenes.targetsOf(next.front());
        next.pop_front();
        for (const std::string& target : targets) {
            if (scenes.targetsOf(target) && seen.insert(target).second) next.push_back(target);
        }
    }
    const auto reach = [&](const std::string& who, const std::string& name) {
        if (!seen.contains(name)) problems.report(who + name + " cannot be reached from " + kStart);
    };
    for (const shell::SceneInfo& scene : registry.scenes()) reach("scene ", scene.name);
    for (const PlannedScene& scene : planned) {
        if (!registry.has(scene.name)) reach("planned scene ", scene.name);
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

int lint(const shell::SceneRegistry& registry, const std::vector<PlannedScene>& planned,
         const std::filesystem::path& assets, std::ostream& out) {
    Problems problems(out);
    const Scenes scenes(registry, planned);
    checkAssets(registry, assets, problems);
    checkTargets(registry, planned, scenes, problems);
    checkReachable(registry, planned, scenes, problems);
    checkLines(problems);
    const auto toCome = std::count_if(planned.begin(), planned.end(),
                                      [&](const PlannedScene& s) { return !registry.has(s.name); });
    if (toCome > 0) {
        out << toCome << " planned scene" << (toCome == 1 ? "" : "s")
            << " of chapters not built yet\n";
    }
    return problems.count();
}

}  // namespace game
